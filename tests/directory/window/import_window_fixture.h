/*
 * Gives each test an open import window that talks to a local directory service, with helpers that
 * find controls by name, work them and read them back. open() may be called again in a test: the
 * window is new, but document, settings and memory are the same, which shows what outlives a
 * window.
 */
#pragma once

#include "directory/window/ui/import_window.h"
#include "support/import_window_user.h"
#include "support/sandbox.h"

#include <QLabel>
#include <QTimer>
#include <QTreeView>

namespace qav::test {

/// An open import window with the loopback service behind it.
struct ImportWindowTest : SandboxTest {
    ImportWindowTest()
    {
        // The order counts: the setup is read after the service has advertised itself, and open()
        // passes it on to the window.
        service.advertise();
        setup = ServiceSetup::stored();
        open();
    }

    void open()
    {
        // Destroys the old window first; otherwise both would exist for a moment on the same
        // document and memory.
        window.reset();
        window = std::make_unique<ImportWindow>(document, platform, settings, memory, setup);
        show(*window);
    }

    template <class Control = QWidget>
    Control& the(const QString& name) const
    {
        return control<Control>(*window, name);
    }

    // Reads the property by name, so it serves labels and buttons alike; a control without one
    // gives an empty string.
    QString text(const QString& name) const { return the(name).property("text").toString(); }
    QString status() const { return text("status_label"); }
    QString shown_in(const QString& box) const { return the<QComboBox>(box).currentText(); }
    void click(const QString& name) const { test::click(*window, name); }
    void pick(const QString& box, const QString& item) const { test::pick(*window, box, item); }

    void list_system(const QString& name) const
    {
        click("trunk_option");
        pick("system_box", name);
    }

    /// Has a running timer's time run out.
    void expire(const QString& name) const
    {
        auto& timer = the<QTimer>(name);
        ASSERT_TRUE(timer.isActive()) << name;
        // The event must carry the timer's own id, or QTimer ignores it. It is delivered at once,
        // without waiting for the interval.
        QTimerEvent tick(timer.timerId());
        QCoreApplication::sendEvent(&timer, &tick);
    }

    qsizetype requests(const QString& operation) const { return service.operations().count(operation); }

    static inline const QString no_response = "No Response From Web Service.";
    static inline const QString public_safety = "Alder County Public Safety / Motorola";

    DirectoryService service;
    ServiceSetup setup;
    Document document{programming};
    ImportWindowMemory memory;
    // Declared last and so destroyed first, while the document, memory and service it works with
    // still exist.
    std::unique_ptr<ImportWindow> window;
};

} // namespace qav::test
