// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DEFERRED_H
#define DEFERRED_H

#include <QtGlobal>

#include <functional>

// A control of a window that is built the first time get() asks for it.
// A text box lays out its text as soon as it is built, which starts the
// font machinery; a window whose text box does not show yet so costs its
// start-up nothing for it. Nothing else builds it: -> reaches only a control
// built already, there is no conversion to a pointer, and a copy would be a
// second builder of the same control. A builder that throws leaves the
// control unbuilt, and the next get() tries again.
template<class Control>
class Deferred
{
public:
    Deferred() = default;
    Deferred(const Deferred &) = delete;
    Deferred &operator=(const Deferred &) = delete;

    // The control, built now if it is not yet.
    Control *get()
    {
        if (!control && build) {
            control = build();
            build = nullptr;
        }
        return control;
    }

    // The control built already; using one that is not is a fault of the
    // program, which stops there.
    Control *operator->() const
    {
        if (!control)
            qFatal("a control used before it was built");
        return control;
    }

    bool isBuilt() const { return control != nullptr; }
    // The control if it is built, or nullptr; never builds it.
    Control *ifBuilt() const { return control; }

    // A control built by the builder replaced goes with it.
    void setBuilder(std::function<Control *()> builder)
    {
        delete control;
        control = nullptr;
        build = std::move(builder);
    }

private:
    Control *control = nullptr;
    std::function<Control *()> build;
};

#endif // DEFERRED_H
