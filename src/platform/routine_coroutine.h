#pragma once
// The coroutine names the routines use, in std for every compiler we build with. The browser
// build's libc++ 13 has them only in <experimental/coroutine>; there they are brought into std,
// and clang (which finds them under std::experimental by itself) is told not to warn about it
// by the web build's flags.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
