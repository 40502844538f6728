// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DEFERRED_H
#define DEFERRED_H

#include <functional>

// A control of a window that is built the first time get() or -> uses it.
// A text box lays out its text as soon as it is built, which starts the
// font machinery; a window whose text box does not show yet so costs its
// start-up nothing for it. Nothing else builds it: there is no conversion to
// a pointer, and a copy would be a second builder of the same control. A
// builder that throws leaves the control unbuilt, and the next use tries
// again.
template<class Control>
class Deferred
{
public:
    Deferred() = default;
    Deferred(const Deferred &) = delete;
    Deferred &operator=(const Deferred &) = delete;

    Control *get()
    {
        if (!control && build) {
            control = build();
            build = nullptr;
        }
        return control;
    }
    Control *operator->() { return get(); }

    bool isBuilt() const { return control != nullptr; }
    // The control if it is built, or nullptr; never builds it.
    Control *ifBuilt() const { return control; }

    void setBuilder(std::function<Control *()> builder)
    {
        control = nullptr;
        build = std::move(builder);
    }

private:
    Control *control = nullptr;
    std::function<Control *()> build;
};

#endif // DEFERRED_H
