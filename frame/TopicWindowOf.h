#pragma once
// A topic window declared once: its class head names it and gives its slot,
//
//   class NumberSystems : public TopicWindowOf<NumberSystems, "NumberSystems", 51> { ... };
//
// and this base gives it Name, Slot, instance(), TopicSlot() and the window
// name its base is built with. The registration (registerTopicWindow<T>() in
// app/) and the registry test read Name and Slot from the class; the contents
// row keeps the same name and slot. Base is the row-driven template unless a
// window (or a family of windows) needs another.

#include "frame/TopicTemplate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

// A window name as a template argument.
template <size_t N> struct WindowName {
    constexpr WindowName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

template <class Self, WindowName DeclaredName, int16_t DeclaredSlot, class Base = TopicTemplate>
class TopicWindowOf : public Base {
public:
    static constexpr const char* Name = DeclaredName.chars;
    static constexpr int16_t Slot = DeclaredSlot;
    static_assert(Slot >= 0 && Slot < 138, "SubTopic and ToolbarMask have slots 0 to 137");

    static Self& instance() { return vb::Windows::get<Self>(); }
    int TopicSlot() const override { return Slot; }

protected:
    // The base's constructor arguments after the window name.
    template <class... Args>
    explicit TopicWindowOf(Args&&... args)
        : Base(QString::fromLatin1(Name), std::forward<Args>(args)...)
    {
    }
};
