#pragma once
// What a window's probe for tests forwards: a private method called by its own name, with the
// arguments it takes.

#include <utility>

#define ZUN_PROBE_CALL(name)                                                                                 \
    template<typename... Args> decltype(auto) name(Args &&...args)                                           \
    {                                                                                                        \
        return w.name(std::forward<Args>(args)...);                                                          \
    }
