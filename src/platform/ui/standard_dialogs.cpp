/*
 * Turns the program's messages and file requests into Qt dialogs, and their outcome into an Answer
 * or an optional path. Each dialog gets the window in front as its parent and runs in exec(), so a
 * call returns once the user has closed it. The file choosers differ in mode and options and share
 * chosen(), which runs the dialog and reads its result.
 */
#include "platform/ui/standard_dialogs.h"

#include "platform/ui/controls.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace qav {
namespace {

// A modal dialog goes before the active window, so that a box raised from it lies above it. Null
// if there is neither, and the box then has no parent.
QWidget* front_window()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

QMessageBox::Icon box_icon(Icon icon)
{
    // There is no default label, so that a compiler can warn when an enumerator is not handled.
    switch (icon) {
    case Icon::none: break;
    case Icon::information: return QMessageBox::Information;
    case Icon::question: return QMessageBox::Question;
    case Icon::warning: return QMessageBox::Warning;
    case Icon::critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons box_buttons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::ok: break;
    case Buttons::ok_cancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::yes_no: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::yes_no_cancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

/// "Bank Files|*.mem|All Files|*.*" in Qt's form. To Qt, "*.*" would hide names without a point.
QString name_filters(const QString& filter)
{
    const QStringList items = filter.split(u'|');
    QStringList filters;
    // Captions and patterns alternate: the example above becomes "Bank Files (*.mem);;All Files
    // (*)", and "*.a;*.b" would become "*.a *.b". A last caption without patterns is dropped, and
    // an empty filter gives an empty result.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        QString patterns = items[i + 1];
        filters << QString("%1 (%2)").arg(items[i], patterns.replace("*.*", "*").replace(u';', u' '));
    }
    return filters.join(";;");
}

/// Some names of filters spell out their patterns already.
constexpr QFileDialog::Options file_options = QFileDialog::HideNameFilterDetails;

QString title_or(const FileRequest& request, const QString& usual)
{
    return request.title.isEmpty() ? usual : request.title;
}

QString start_path(const FileRequest& request)
{
    // filePath() returns an absolute name as it is, without the folder.
    return request.name.isEmpty() ? request.folder : QDir(request.folder).filePath(request.name);
}

std::optional<QString> chosen(QFileDialog& dialog)
{
    // This has to come before exec(), which returns only when the dialog has closed.
    set_on_top(dialog, others_stay_on_top(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // value(0) gives an empty string for an empty list, where indexing would be out of range. An
    // empty path then counts as a cancelled dialog.
    const QString path = dialog.selectedFiles().value(0);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

} // namespace

Answer MessageBoxes::show(const Message& message)
{
    // Lives until the function returns, and so for as long as the box is open.
    const CursorOverride arrow(Qt::ArrowCursor);
    QString text = message.text;
    // The pairs go first; replacing a lone "\r" first would turn each "\r\n" into two line breaks.
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    QMessageBox box(box_icon(message.icon), message.title.isEmpty() ? "Qavmatic" : message.title, {},
                    box_buttons(message.buttons), front_window());
    // Left to itself, Qt guesses the format, and a message with something like "<b>" in it could
    // be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    set_on_top(box, others_stay_on_top(box));
    switch (box.exec()) {
    // Escape on a box with Ok alone also arrives here, since Qt makes a single button the escape
    // button.
    case QMessageBox::Ok: return Answer::ok;
    case QMessageBox::Yes: return Answer::yes;
    case QMessageBox::No: return Answer::no;
    default: return Answer::cancel;
    }
}

void MessageBoxes::beep()
{
    QApplication::beep();
}

std::optional<QString> SystemFileDialogs::choose_to_open(const FileRequest& request)
{
    QFileDialog dialog(front_window(), title_or(request, "Open"), start_path(request),
                       name_filters(request.filter));
    dialog.setOptions(file_options);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog);
}

std::optional<QString> SystemFileDialogs::choose_to_save(const FileRequest& request)
{
    QFileDialog dialog(front_window(), title_or(request, "Save As"), start_path(request),
                       name_filters(request.filter));
    // Qt does not ask before an existing file is chosen, so the returned path may name one.
    dialog.setOptions(file_options | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosen(dialog);
}

std::optional<QString> SystemFileDialogs::BrowseForFolder(const QString& title, const QString& start)
{
    QFileDialog dialog(front_window(), title, start);
    dialog.setOptions(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    return chosen(dialog);
}

} // namespace qav
