#pragma once

#include "support/directory_service.h"
#include "support/printers.h"
#include "support/user.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

// Steps through the directory import window that many tests take.
namespace qav::test {

/// Opens a drop-down list and picks the item, without passing over the others as `choose` does.
inline void pick(const QWidget& window, const QString& name, const QString& item)
{
    auto& list = control<QComboBox>(window, name);
    const int row = list.findText(item);
    ASSERT_TRUE(list.isEnabled()) << name;
    ASSERT_GE(row, 0) << name << " has no item " << item;
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(row, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
}

inline void log_in(const QWidget& window, const QString& password = DirectoryService::password)
{
    type_into(window, "user_box", DirectoryService::username);
    type_into(window, "password_box", password);
    click(window, "connect_button");
}

inline void go_to_alder_county(const QWidget& window)
{
    log_in(window);
    pick(window, "state_box", "WM / Westmark");
    pick(window, "county_box", "Alder");
}

} // namespace qav::test
