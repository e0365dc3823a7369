// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_table_model.h"

#include <QColor>
#include <QCoreApplication>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "number_format.h"
#include "plan_columns.h"
#include "plan_messages.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortTableModel)
};

// The window's columns, in the order of Column: the plan's one description
// of each.
constexpr plan::ColumnId kShown[] = {
    plan::ColumnId::Name,       plan::ColumnId::Kind,      plan::ColumnId::Timing,       plan::ColumnId::Edge,
    plan::ColumnId::Width,      plan::ColumnId::CornerRadius, plan::ColumnId::Count,     plan::ColumnId::Bottom,
    plan::ColumnId::WantedTiming, plan::ColumnId::Opens,   plan::ColumnId::Closes,       plan::ColumnId::OpenMs,
    plan::ColumnId::AngleArea,  plan::ColumnId::TimeArea,  plan::ColumnId::Sta,          plan::ColumnId::File,
    plan::ColumnId::Place,
};
static_assert(std::size(kShown) == PortTableModel::ColumnCount);

const plan::PlanColumn& Described(int column) { return plan::Column(kShown[column]); }

bool Editable(int column) { return Described(column).Editable(); }

}  // namespace

PortTableModel::PortTableModel(PlanDocument& document, std::function<calc::DecimalSeparator()> separator)
    : document_(document), separator_(std::move(separator))
{
    // Rows come, go and move as the document says, so a view keeps its
    // current cell and its open editor; only New and Open reset.
    using Edit = plan::PortsEdit::Kind;
    const auto row = [](std::size_t r) { return static_cast<int>(r); };
    QObject::connect(&document_, &PlanDocument::aboutToReset, this, [this] {
        beginResetModel();
        refused_.reset();
    });
    QObject::connect(&document_, &PlanDocument::wasReset, this, [this] { endResetModel(); });
    QObject::connect(&document_, &PlanDocument::portsAboutToChange, this, [this, row](const plan::PortsEdit& e) {
        if (e.kind != Edit::Values) {
            refused_.reset();  // its row may be another port's now
        }
        switch (e.kind) {
        case Edit::Values: break;
        case Edit::Insert: beginInsertRows({}, row(e.row), row(e.row)); break;
        case Edit::Remove: beginRemoveRows({}, row(e.row), row(e.row)); break;
        case Edit::Move: beginMoveRows({}, row(e.row), row(e.row), {}, row(e.to > e.row ? e.to + 1 : e.to)); break;
        }
    });
    QObject::connect(&document_, &PlanDocument::portsChanged, this, [this, row](const plan::SessionChange& change) {
        const plan::PortsEdit& e = change.rows;
        switch (e.kind) {
        case Edit::Values: break;
        case Edit::Insert: endInsertRows(); break;
        case Edit::Remove: endRemoveRows(); break;
        case Edit::Move: endMoveRows(); break;
        }
        // Only the rows whose values or figures differ; with a baseline a
        // row's change beside its value follows the totals too.
        if (document_.Comparison() && change.totals) {
            AllCellsChanged();
            return;
        }
        for (const std::size_t r : change.changedRows) {
            emit dataChanged(index(row(r), 0), index(row(r), ColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
        }
    });
}

int PortTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(document_.Plan().ports.size());
}

int PortTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString PortTableModel::Text(const plan::Port& port, const plan::PortFigures& f, int column) const
{
    if (column == Name) {
        return ShownText(port.name);
    }
    if (column == Kind) {
        return KindName(port.kind);
    }
    return QString::fromStdString(plan::CellText(Described(column), port, f, separator_()));
}

QString PortTableModel::Change(std::size_t row, int column) const
{
    // Beside the value, what it was in the baseline: "196.00 (+6.00)".
    const auto& comparison = document_.Comparison();
    if (!comparison || row >= comparison->ports.size() || (column != Timing && column != Edge && column != Sta)) {
        return {};
    }
    const plan::PortChange& port = comparison->ports[row];
    const std::optional<plan::Change>& change =
        column == Timing ? port.timingDeg : column == Edge ? port.edgeMm : port.staSPerM;
    if (!port.before) {
        return QStringLiteral(" ") + Texts::tr("(new)");
    }
    if (!change) {
        return {};
    }
    const std::string delta = plan::SignedFixed(change->Delta(), Described(column).decimals, separator_());
    if (delta.front() != '+' && delta.front() != '-') {
        return {};
    }
    return QStringLiteral(" (%1)").arg(QString::fromStdString(delta));
}

QVariant PortTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const bool refused = refused_ && refused_->row == index.row() && refused_->column == index.column();
    if (role == Qt::EditRole) {
        return refused ? refused_->text : Text(document_.Plan().ports[row], document_.Figures().ports[row], index.column());
    }
    if (role == Qt::DisplayRole) {
        if (refused) {
            return refused_->text;
        }
        return Text(document_.Plan().ports[row], document_.Figures().ports[row], index.column()) + Change(row, index.column());
    }
    if (refused && role == Qt::ToolTipRole) {
        return refused_->reason;
    }
    if (refused && role == Qt::BackgroundRole) {
        return QColor(255, 214, 204);
    }
    if (refused && role == Qt::ForegroundRole) {
        return QColor(Qt::black);
    }
    if (role == Qt::TextAlignmentRole && index.column() > Kind) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant PortTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section >= 0 && section < ColumnCount) {
        return QCoreApplication::translate("PlanColumns", Described(section).definition);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return section >= 0 && section < ColumnCount ? Header(static_cast<Column>(section)) : QVariant();
}

Qt::ItemFlags PortTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && Editable(index.column())) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

bool PortTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !Editable(index.column())) {
        return false;
    }
    bool done = false;
    const auto edit = [&] { done = SetCell(index, value.toString()); };
    dispatch ? dispatch(edit) : edit();
    return done;
}

bool PortTableModel::SetCell(const QModelIndex& index, const QString& value)
{
    const auto row = static_cast<std::size_t>(index.row());
    if (auto refused = document_.Edit(*Described(index.column()).field, row, value, separator_())) {
        SetRefused(Refused{index.row(), index.column(), value, *refused});
        if (onRefused) {
            onRefused(*refused);
        }
        return false;
    }
    SetRefused(std::nullopt);
    return true;
}

void PortTableModel::SetRefused(std::optional<Refused> refused)
{
    std::optional<Refused> before = std::exchange(refused_, std::move(refused));
    for (const auto& cell : {before, refused_}) {
        if (cell && cell->row < rowCount()) {
            const QModelIndex at = index(cell->row, cell->column);
            emit dataChanged(at, at);
        }
    }
}

QString PortTableModel::KindName(plan::PortKind kind)
{
    return QCoreApplication::translate("PlanColumns", plan::KindKey(kind));
}

QString PortTableModel::Header(Column column)
{
    return QCoreApplication::translate("PlanColumns", Described(column).header);
}

PortTableModel::Column PortTableModel::ColumnFor(plan::FieldId field)
{
    for (int column = 0; column < ColumnCount; ++column) {
        if (Described(column).field == field) {
            return static_cast<Column>(column);
        }
    }
    throw std::logic_error("a field the table does not show");
}

void PortTableModel::Retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    AllCellsChanged();
}

void PortTableModel::AllCellsChanged()
{
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
    }
}

}  // namespace portcalc::planwin
