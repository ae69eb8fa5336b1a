// A callback bound to a window that does nothing once the window is destroyed: for time-outs,
// answers of a question box, routines' steps and tweens' ends, anything that may outlive the
// window that asked for it.
//
//     AlertYesNoWnd::Create(id, Kit::Bound(*this, &ShopWnd::Buy), nullptr, 0.0f);
//     Kit::Bound(*this, [count](ShopWnd& w) { w.Buy(count); });
#pragma once

#include <type_traits>
#include <utility>

#include "engine/Scene/Object.h"

namespace Kit {

template <class W, class R, class... P>
auto Bound(W& window, R (W::*method)(P...)) {
    return [ref = Velmo::Engine::Ref<W>(&window), method](P... args) {
        if (W* w = ref.get()) (w->*method)(std::forward<P>(args)...);
    };
}

// `step` gets the window first, then the callback's own arguments.
template <class W, class F>
requires(!std::is_member_function_pointer_v<F>) auto Bound(W& window, F step) {
    return [ref = Velmo::Engine::Ref<W>(&window), step = std::move(step)](auto&&... args) mutable {
        if (W* w = ref.get()) step(*w, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace Kit
