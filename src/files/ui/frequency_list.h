#pragma once

#include <QWidget>

class QLabel;
class QListView;
class QStringListModel;

namespace qav {

/// A list of frequencies with its heading, its count and a button that clears it.
class FrequencyList : public QWidget {
public:
    FrequencyList(const QString& name, const QString& heading);

    QStringList entries() const;
    void set_entries(const QStringList& entries);

    /// Both append to `other`. The first gives false if nothing is selected.
    bool move_selected_to(FrequencyList& other);
    void move_first_to(FrequencyList& other, qsizetype count);

    /// A double click on an entry then moves it to `other`.
    void pass_double_clicks_to(FrequencyList& other);

private:
    void move_rows(int first, int count, FrequencyList& other);
    void show_count();

    QStringListModel* model_;
    QListView* view_;
    QLabel* count_;
};

} // namespace qav
