// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <string>

#include "number_text.h"
#include "fields.h"
#include "plan_document.h"

namespace portcalc::planwin {

// The ports of the open plan as a table: what the tuner gave, then what the
// core computed. Timing and edge are both editable; editing one moves the
// other, since the core computes it from the edge as given.
class PortTableModel : public QAbstractTableModel {
public:
    // The window's columns: the core's, in its order, but the timings with
    // the gasket change and the gasket for the wanted timing, which the
    // totals say.
    static int ColumnCount();
    static int ColumnOf(plan::ColumnId id);

    PortTableModel(PlanDocument& document, std::function<calc::DecimalSeparator()> separator);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Every cell may read differently (the separator or the language changed).
    void AllCellsChanged();
    // The language changed: the headers and the kinds read differently.
    void Retranslate();

    // The kinds and the column headers as the table names them, in the
    // language in force (the report uses the same words).
    static QString KindName(plan::PortKind kind);
    QString Header(int column) const;
    // The column a field of the port is typed into.
    static int ColumnFor(plan::FieldId field);

    // A value the plan refused stays in its cell, marked, with the reason as
    // its tooltip, until the next edit that is taken.
    struct Refused {
        int row;
        int column;
        QString text;
        QString reason;
    };
    const std::optional<Refused>& RefusedCell() const { return refused_; }

    // Where a refused edit is said (the status bar).
    std::function<void(const QString& message)> onRefused;
    // The window's dispatch point, through which every edit runs.
    std::function<void(const std::function<void()>& handler)> dispatch;

private:
    bool SetCell(const QModelIndex& index, const QString& value);
    QString Text(const plan::Port& port, const plan::PortFigures& figures, int column) const;
    // The change from the baseline, said after the value; empty without one.
    QString Change(std::size_t row, int column) const;

    void SetRefused(std::optional<Refused> refused);

    PlanDocument& document_;
    std::function<calc::DecimalSeparator()> separator_;
    std::optional<Refused> refused_;
};

}  // namespace portcalc::planwin
