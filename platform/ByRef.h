#pragma once
// A by-reference argument that also takes a plain value.
//
// The library's procedures write some arguments back (a bold flag in, the
// printed width out). Callers pass a variable when they want the value back
// and a literal when they do not, as the old calling convention allowed. A
// variable of another arithmetic type is converted in (banker's rounding,
// overflow checked) and written back when the call returns.

#include "platform/vbrt.h"

#include <cmath>
#include <concepts>
#include <type_traits>

namespace vb {

template <class T>
requires std::is_arithmetic_v<T>
class ByRef {
public:
    // The caller's own variable: reads and writes go straight to it.
    ByRef(T& variable)
        : p_(&variable)
    {
    }
    // A value: the procedure works on a copy that is thrown away.
    ByRef(const T& value)
        : value_(value)
        , p_(&value_)
    {
    }
    // A value of another arithmetic type: converted in as a variable would be
    // (a literal 1e9 into an Integer is the overflow error, not a wrapped number).
    template <class U>
    requires(std::is_arithmetic_v<U> && !std::is_same_v<U, T>) ByRef(const U& value)
        : value_(convert<T>(value))
        , p_(&value_)
    {
    }
    // A variable of another arithmetic type: converted in, written back after.
    template <class U>
    requires(std::is_arithmetic_v<U> && !std::is_same_v<U, T> && !std::is_const_v<U>) ByRef(U& variable)
        : value_(convert<T>(variable))
        , p_(&value_)
    {
        writeBack_ = [](void* target, T v) { *static_cast<U*>(target) = static_cast<U>(v); };
        target_ = &variable;
    }
    // Passing a ByRef on aliases the same variable.
    // (the outer argument outlives the inner call).
    ByRef(const ByRef& other)
        : p_(other.p_)
    {
    }
    ByRef& operator=(const ByRef&) = delete;
    ~ByRef()
    {
        if (writeBack_)
            writeBack_(target_, *p_);
    }

    operator T&() { return *p_; }
    operator T() const { return *p_; }
    T& get() { return *p_; }
    T get() const { return *p_; }
    ByRef& operator=(T v)
    {
        *p_ = v;
        return *this;
    }

private:
    template <class To, class From> static To convert(From v)
    {
        if constexpr (std::is_same_v<To, int16_t> && std::is_floating_point_v<From>)
            return CInt(double(v));
        else if constexpr (std::is_same_v<To, int16_t> && std::is_integral_v<From>)
            return toInteger(int64_t(v));
        else if constexpr (std::is_same_v<To, int32_t> && std::is_floating_point_v<From>)
            return CLng(double(v));
        else
            return static_cast<To>(v);
    }

    T value_ {};
    T* p_;
    void (*writeBack_)(void*, T) = nullptr;
    void* target_ = nullptr;
};

// A 16-bit Integer argument passed by value: any number converts in with
// banker's rounding, and a value beyond the 16-bit range is the overflow error,
// as passing it to an Integer parameter was.
class Integer {
public:
    template <class U>
    requires std::is_arithmetic_v<U> Integer(U v)
    {
        if constexpr (std::is_floating_point_v<U>)
            v_ = CInt(double(v));
        else
            v_ = toInteger(int64_t(v));
    }
    operator int16_t() const { return v_; }
    int16_t value() const { return v_; }

private:
    int16_t v_ = 0;
};

} // namespace vb
