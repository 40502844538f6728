// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DEFERRED_H
#define DEFERRED_H

#include <functional>
#include <utility>

// A control of a window that is built the first time anything uses it, and
// reads like a pointer to it. A text box lays out its text as soon as it is
// built, which starts the font machinery; a window whose text box does not
// show yet so costs its start-up nothing for it.
template<class Control>
class Deferred
{
public:
    Control *get() const
    {
        if (!control && build)
            control = std::exchange(build, nullptr)();
        return control;
    }
    Control *operator->() const { return get(); }
    operator Control *() const { return get(); }

    bool isBuilt() const { return control != nullptr; }
    void setBuilder(std::function<Control *()> builder)
    {
        control = nullptr;
        build = std::move(builder);
    }

private:
    mutable Control *control = nullptr;
    mutable std::function<Control *()> build;
};

#endif // DEFERRED_H
