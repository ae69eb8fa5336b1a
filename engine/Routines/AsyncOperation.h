// Anything a routine can wait on until it reports done: asset loads, bundle requests, worker jobs.
#pragma once

namespace Velmo::Engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    // Polled once per frame by a routine that waits on the operation.
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace Velmo::Engine
