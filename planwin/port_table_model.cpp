// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_table_model.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>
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

const std::vector<plan::ColumnId>& Shown()
{
    static const std::vector<plan::ColumnId> shown = [] {
        std::vector<plan::ColumnId> ids;
        for (const plan::PlanColumn& column : plan::PlanColumns()) {
            if (column.id != plan::ColumnId::TimingWithGasket && column.id != plan::ColumnId::GasketForWanted) {
                ids.push_back(column.id);
            }
        }
        return ids;
    }();
    return shown;
}

const plan::PlanColumn& Described(int column) { return plan::Column(Shown().at(static_cast<std::size_t>(column))); }

bool IsColumn(int column, plan::ColumnId id) { return Shown().at(static_cast<std::size_t>(column)) == id; }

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
        // The headers name the length unit, which the plan holds.
        if (change.plan) {
            emit headerDataChanged(Qt::Horizontal, 0, ColumnCount() - 1);
        }
        // Only the rows whose values or figures differ; with a baseline a
        // row's change beside its value follows the totals too.
        if (document_.Comparison() && change.totals) {
            AllCellsChanged();
            return;
        }
        for (const std::size_t r : change.changedRows) {
            emit dataChanged(index(row(r), 0), index(row(r), ColumnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
        }
    });
}

int PortTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(document_.Plan().ports.size());
}

int PortTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount(); }

QString PortTableModel::Text(const plan::Port& port, const plan::PortFigures& f, int column) const
{
    if (IsColumn(column, plan::ColumnId::Name)) {
        return ShownText(port.name);
    }
    if (IsColumn(column, plan::ColumnId::Kind)) {
        return KindName(port.kind);
    }
    return QString::fromStdString(plan::CellText(Described(column), port, f, WindowReader(separator_(), document_.Plan().lengthUnit)));
}

QString PortTableModel::Change(std::size_t row, int column) const
{
    // Under the value, its change from the baseline: "196.00" over "(+6.00)".
    // A line of its own, so a column is never wider for it.
    const auto& comparison = document_.Comparison();
    const plan::ColumnId id = Shown().at(static_cast<std::size_t>(column));
    using plan::ColumnId;
    if (!comparison || row >= comparison->ports.size() ||
        (id != ColumnId::Timing && id != ColumnId::Edge && id != ColumnId::Sta)) {
        return {};
    }
    const plan::PortChange& port = comparison->ports[row];
    const std::optional<plan::Change>& change =
        id == ColumnId::Timing ? port.timingDeg : id == ColumnId::Edge ? port.edgeMm : port.staSPerM;
    if (!port.before) {
        return QStringLiteral("\n") + Texts::tr("(new)");
    }
    if (!change) {
        return {};
    }
    const plan::LengthUnit unit = document_.Plan().lengthUnit;
    const plan::PlanColumn& described = Described(column);
    const double shown = described.IsLength() ? plan::ToUnit(change->Delta(), unit) : change->Delta();
    const std::string delta = plan::SignedFixed(shown, plan::Decimals(described, unit), separator_());
    if (delta.front() != '+' && delta.front() != '-') {
        return {};
    }
    return QStringLiteral("\n(%1)").arg(QString::fromStdString(delta));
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
    if (role == Qt::TextAlignmentRole && index.column() > ColumnOf(plan::ColumnId::Kind)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant PortTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section >= 0 && section < ColumnCount()) {
        return QCoreApplication::translate("PlanColumns", Described(section).definition);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    if (section < 0 || section >= ColumnCount()) {
        return {};
    }
    // The unit under the name ("Edge" over "mm"): a column is as wide as its
    // name or its figures, not both side by side, so all of them fit a
    // laptop's screen in either language.
    QString header = Header(section);
    const qsizetype unit = header.lastIndexOf(QLatin1Char(' '));
    if (unit > 0) {
        header[unit] = QLatin1Char('\n');
    }
    return header;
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

QString PortTableModel::Header(int column) const
{
    return QString::fromStdString(plan::HeaderText(Described(column), WindowReader(separator_(), document_.Plan().lengthUnit)));
}

int PortTableModel::ColumnFor(plan::FieldId field) { return ColumnOf(plan::ColumnOf(field).id); }

int PortTableModel::ColumnCount() { return static_cast<int>(Shown().size()); }

int PortTableModel::ColumnOf(plan::ColumnId id)
{
    const auto& shown = Shown();
    const auto at = std::find(shown.begin(), shown.end(), id);
    if (at == shown.end()) {
        throw std::logic_error("a column the table does not show");
    }
    return static_cast<int>(at - shown.begin());
}

void PortTableModel::Retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount() - 1);
    AllCellsChanged();
}

void PortTableModel::AllCellsChanged()
{
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
    }
}

}  // namespace portcalc::planwin
