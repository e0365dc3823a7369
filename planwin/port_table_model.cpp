// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_table_model.h"

#include <cmath>
#include <limits>

#include <QColor>
#include <QCoreApplication>
#include <utility>

#include "errors.h"
#include "number_format.h"
#include "plan_messages.h"
#include "rules.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortTableModel)
};

const char* const kHeaders[] = {
    QT_TRANSLATE_NOOP("PortTableModel", "Port"),         QT_TRANSLATE_NOOP("PortTableModel", "Kind"),
    QT_TRANSLATE_NOOP("PortTableModel", "Timing °"),     QT_TRANSLATE_NOOP("PortTableModel", "Edge mm"),
    QT_TRANSLATE_NOOP("PortTableModel", "Width mm"),     QT_TRANSLATE_NOOP("PortTableModel", "Corner R mm"),
    QT_TRANSLATE_NOOP("PortTableModel", "Count"),        QT_TRANSLATE_NOOP("PortTableModel", "Lower edge mm"),
    QT_TRANSLATE_NOOP("PortTableModel", "Wanted °"),     QT_TRANSLATE_NOOP("PortTableModel", "Opens °"),
    QT_TRANSLATE_NOOP("PortTableModel", "Closes °"),     QT_TRANSLATE_NOOP("PortTableModel", "Open ms"),
    QT_TRANSLATE_NOOP("PortTableModel", "Angle-area mm²·°"), QT_TRANSLATE_NOOP("PortTableModel", "Time-area mm²·s"),
    QT_TRANSLATE_NOOP("PortTableModel", "STA s/m"),          QT_TRANSLATE_NOOP("PortTableModel", "File mm"),
};

// What each column holds, its unit and how it is reckoned: the headers' tooltips.
const char* const kDefinitions[] = {
    QT_TRANSLATE_NOOP("PortTableModel", "The port's name, unique in the plan"),
    QT_TRANSLATE_NOOP("PortTableModel", "Exhaust (also an auxiliary exhaust) or transfer (also a boost port)"),
    QT_TRANSLATE_NOOP("PortTableModel", "Degrees of crank rotation the port stays open, symmetric about BDC"),
    QT_TRANSLATE_NOOP("PortTableModel", "The upper edge in mm below the cylinder's top face (the reference)"),
    QT_TRANSLATE_NOOP("PortTableModel", "Chordal width in mm, measured across the bore"),
    QT_TRANSLATE_NOOP("PortTableModel", "Radius of the top corners in mm, at most half the width"),
    QT_TRANSLATE_NOOP("PortTableModel", "How many identical ports: 2 for a pair"),
    QT_TRANSLATE_NOOP("PortTableModel", "The lower edge in mm below the reference; empty: below anything the crown uncovers"),
    QT_TRANSLATE_NOOP("PortTableModel", "The timing aimed at, in degrees: File mm says how to get there"),
    QT_TRANSLATE_NOOP("PortTableModel", "Crank degrees after TDC where the port opens"),
    QT_TRANSLATE_NOOP("PortTableModel", "Crank degrees after TDC where the port closes"),
    QT_TRANSLATE_NOOP("PortTableModel", "How long the port is open at the engine speed, in ms"),
    QT_TRANSLATE_NOOP("PortTableModel", "The open area integrated over the crank angle while the port is open, all ports of the row together, mm²·°"),
    QT_TRANSLATE_NOOP("PortTableModel", "The angle-area over the time of one degree: open area × time, mm²·s"),
    QT_TRANSLATE_NOOP("PortTableModel", "Specific time-area: the time-area per swept volume, s/m"),
    QT_TRANSLATE_NOOP("PortTableModel", "How far to move the upper edge for the wanted timing, mm: negative moves it up (remove metal)"),
};

bool Editable(int column) { return column <= PortTableModel::WantedTiming; }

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
    QObject::connect(&document_, &PlanDocument::portsChanged, this, [this](const plan::PortsEdit& e) {
        switch (e.kind) {
        case Edit::Values: break;
        case Edit::Insert: endInsertRows(); break;
        case Edit::Remove: endRemoveRows(); break;
        case Edit::Move: endMoveRows(); break;
        }
        // Any figure of any port may follow from one value (the engine, the blowdown).
        AllCellsChanged();
    });
}

int PortTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(document_.Plan().ports.size());
}

int PortTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString PortTableModel::Text(const plan::Port& port, const plan::PortFigures& f, int column) const
{
    const calc::DecimalSeparator sep = separator_();
    auto fixed = [&](double v, int decimals) { return QString::fromStdString(plan::Fixed(v, decimals, sep)); };
    switch (column) {
    case Name: return ShownText(port.name);
    case Kind: return KindName(port.kind);
    case Timing: return fixed(f.timingDeg, 2);
    case Edge: return fixed(f.edgeMm, 3);
    case Width: return fixed(port.width, 2);
    case CornerRadius: return fixed(port.cornerRadius, 2);
    case Count: return QString::number(port.count);
    case Bottom: return port.bottom ? fixed(*port.bottom, 3) : QString();
    case WantedTiming: return f.wantedTimingDeg ? fixed(*f.wantedTimingDeg, 2) : QString();
    case Opens: return fixed(f.opensDeg, 2);
    case Closes: return fixed(f.closesDeg, 2);
    case OpenMs: return fixed(f.openTimeMs, 3);
    case AngleArea: return fixed(f.angleAreaMm2Deg, 1);
    case TimeArea: return fixed(f.timeAreaMm2S, 4);
    case Sta: return fixed(f.staSPerM, 6);
    case File: return f.fileMm ? fixed(*f.fileMm, 3) : QString();
    default: return {};
    }
}

QVariant PortTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const bool refused = refused_ && refused_->row == index.row() && refused_->column == index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return refused ? refused_->text : Text(document_.Plan().ports[row], document_.Figures().ports[row], index.column());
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
        return Texts::tr(kDefinitions[section]);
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
    const std::string text = value.trimmed().toStdString();
    // Passing through a cell with Tab commits what it shows: that is no
    // change (and its rounded figure must not replace the exact value).
    if (value.trimmed() == Text(document_.Plan().ports[row], document_.Figures().ports[row], index.column()) &&
        !(refused_ && refused_->row == index.row() && refused_->column == index.column())) {
        return true;
    }
    plan::Plan next = document_.Plan();
    plan::Port& port = next.ports[row];
    auto refuse = [&](const QString& message) {
        SetRefused(Refused{index.row(), index.column(), value, message});
        if (onRefused) {
            onRefused(message);
        }
        return false;
    };
    // Numbers are read as the calculator's entry fields read them, and
    // refused in the window's language.
    auto number = [&](double& out) {
        try {
            out = calc::NarrowToDouble(calc::TextToNumber(text, separator_()));
            return true;
        } catch (const calc::Exception&) {
            refuse(NotANumberText(value.trimmed(), separator_()));
            return false;
        }
    };
    double v = 0;
    switch (index.column()) {
    case Name:
        if (text.empty()) {
            return refuse(Texts::tr("A port needs a name."));
        }
        port.name = text;
        break;
    case Kind:
        // The words of the language in force, or the profile's own.
        if (text == "exhaust" || value.trimmed() == KindName(plan::PortKind::Exhaust)) {
            port.kind = plan::PortKind::Exhaust;
        } else if (text == "transfer" || value.trimmed() == KindName(plan::PortKind::Transfer)) {
            port.kind = plan::PortKind::Transfer;
        } else {
            return refuse(Texts::tr("The kind is %1 or %2.")
                              .arg(KindName(plan::PortKind::Exhaust), KindName(plan::PortKind::Transfer)));
        }
        break;
    case Timing:
        if (!number(v)) return false;
        port.edge = {plan::UpperEdge::Given::Timing, v};
        break;
    case Edge:
        if (!number(v)) return false;
        port.edge = {plan::UpperEdge::Given::Height, v};
        break;
    case Width:
        if (!number(v)) return false;
        port.width = v;
        break;
    case CornerRadius:
        if (!number(v)) return false;
        port.cornerRadius = v;
        break;
    case Count:
        if (!number(v)) return false;
        // Checked before the conversion: a double beyond int's range has no int.
        if (!(std::trunc(v) == v && v >= 1 && v <= plan::kMaxCount)) {
            return refuse(Texts::tr("Row %1, %2: must be a whole number from 1 to %3")
                              .arg(index.row() + 1)
                              .arg(Header(Count), QString::number(plan::kMaxCount)));
        }
        port.count = static_cast<int>(v);
        break;
    case Bottom:
        if (text.empty()) {
            port.bottom.reset();
        } else if (number(v)) {
            port.bottom = v;
        } else {
            return false;
        }
        break;
    case WantedTiming:
        if (text.empty()) {
            port.wantedTiming.reset();
        } else if (number(v)) {
            port.wantedTiming = v;
        } else {
            return false;
        }
        break;
    default: return false;
    }
    if (auto problem = document_.Change(std::move(next), Texts::tr("Edit %1").arg(Texts::tr(kHeaders[index.column()])),
                                        -1, row)) {
        return refuse(*problem);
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
    return kind == plan::PortKind::Exhaust ? Texts::tr("exhaust") : Texts::tr("transfer");
}

QString PortTableModel::Header(Column column) { return Texts::tr(kHeaders[column]); }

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
