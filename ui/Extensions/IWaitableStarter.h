// Components that take several frames to set themselves up report when they are done, so that
// their window can wait for them.
#pragma once

class IWaitableStarter {
public:
    virtual ~IWaitableStarter() = default;
    virtual bool Started() const = 0;
};
