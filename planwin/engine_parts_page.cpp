// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_parts_page.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "engine_part_list.h"
#include "engine_parts.h"
#include "number_format.h"
#include "pane_view.h"
#include "plan_messages.h"
#include "squish_diagram.h"
#include "squish_guidance.h"
#include "problem_words.h"

namespace portcalc::planwin {
namespace {

constexpr const char* kRefusedProperty = "refused";

QString Words(const plan::Words& words) { return SaidText(plan::Phrase::Of(words)); }

}  // namespace

EnginePartsPage::EnginePartsPage(PlanDocument& document, std::function<calc::DecimalSeparator()> separator,
                                 QWidget* parent)
    : QWidget(parent), document_(document), separator_(std::move(separator))
{
    setObjectName(QStringLiteral("engineParts"));
    auto* layout = new QHBoxLayout(this);
    auto* forms = new QVBoxLayout();
    headTitle_ = new QLabel(this);
    pipeTitle_ = new QLabel(this);
    QFont bold = headTitle_->font();
    bold.setBold(true);
    headTitle_->setFont(bold);
    pipeTitle_->setFont(bold);
    auto* headForm = new QFormLayout();
    auto* pipeForm = new QFormLayout();
    std::vector<const plan::Field*> described = plan::FieldsOf(plan::FieldOwner::Head);
    for (const plan::Field* ofPipe : plan::FieldsOf(plan::FieldOwner::Pipe)) {
        described.push_back(ofPipe);
    }
    for (const plan::Field* part : described) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(part->key).replace(QLatin1Char('.'), QLatin1Char('_')));
        field->setMaxLength(64);
        auto* label = new QLabel(this);
        label->setBuddy(field);
        (part->owner == plan::FieldOwner::Pipe ? pipeForm : headForm)->addRow(label, field);
        const plan::FieldId id = part->id;
        // Enter commits; so does leaving the field, unless the text is what it shows.
        QObject::connect(field, &QLineEdit::editingFinished, this, [this, id] {
            dispatch([this, id] { Commit(id); });
        });
        fields_.emplace_back(part, field);
        labels_.push_back(label);
    }
    forms->addWidget(headTitle_);
    forms->addLayout(headForm);
    forms->addWidget(pipeTitle_);
    forms->addLayout(pipeForm);
    forms->addStretch(1);
    // The fields scroll where the page is lower than they are (a laptop, a
    // desktop font taller than ours): the window must fit its screen, and
    // a field the keyboard reaches is scrolled into view.
    formsBox_ = new QWidget(this);
    formsBox_->setLayout(forms);
    formsScroll_ = new QScrollArea(this);
    formsScroll_->setObjectName(QStringLiteral("engineFields"));
    formsScroll_->setWidget(formsBox_);
    formsScroll_->setWidgetResizable(true);
    formsScroll_->setFrameShape(QFrame::NoFrame);
    formsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(formsScroll_);

    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("enginePartFigures"));
    figures_->setTextFormat(Qt::PlainText);
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    figures_->setFont(fixed);
    // The figures are short lines; a sentence (a refusal, the guidance with
    // its source) wraps to the page rather than running off it.
    figures_->setWordWrap(true);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(figures_);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    squish_ = new SquishView(this);
    layout->addWidget(squish_, 1);
    dispatch = [](const std::function<void()>& handler) { handler(); };
    onRefused = [](const QString&) {};
    Retranslate();
}

QLineEdit* EnginePartsPage::Field(plan::FieldId id) const
{
    for (const auto& [described, field] : fields_) {
        if (described->id == id) {
            return field;
        }
    }
    return nullptr;
}

std::vector<QLineEdit*> EnginePartsPage::Fields() const
{
    std::vector<QLineEdit*> all;
    for (const auto& [id, field] : fields_) {
        all.push_back(field);
    }
    return all;
}

void EnginePartsPage::Detach()
{
    for (const auto& [id, field] : fields_) {
        QObject::disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    }
}

void EnginePartsPage::Commit(plan::FieldId id)
{
    QLineEdit* field = Field(id);
    if (field->text().toStdString() == document_.Session().Text(id, std::nullopt, separator_())) {
        return;  // passing through a field changes nothing
    }
    if (const std::optional<QString> refused =
            document_.Edit(id, std::nullopt, field->text(), separator_(), plan::Typing::Committed)) {
        field->setProperty(kRefusedProperty, true);
        field->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d64530; }"));
        onRefused(*refused);
        return;
    }
    field->setProperty(kRefusedProperty, false);
    field->setStyleSheet(QString());
    field->setModified(false);
}

void EnginePartsPage::Retranslate()
{
    headTitle_->setText(WordText(plan::ShownWord::Head));
    pipeTitle_->setText(WordText(plan::ShownWord::TunedPipeHalfAngles));
    figures_->setAccessibleName(tr("Head and pipe figures"));
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i].second->setToolTip(Words(fields_[i].first->definition));
    }
    Refresh();
}

void EnginePartsPage::Refresh()
{
    const calc::DecimalSeparator sep = separator_();
    const plan::LengthUnit unit = document_.Plan().lengthUnit;
    // A length's label names the plan's unit: "Squish clearance in".
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const QString label =
            QString::fromStdString(plan::LabelText(*fields_[i].first, WindowTranslator(), unit));
        labels_[i]->setText(label);
        fields_[i].second->setAccessibleName(label);
    }
    // As wide as the labels of this language need; only the height scrolls.
    formsScroll_->setMinimumWidth(formsBox_->sizeHint().width() + formsScroll_->verticalScrollBar()->sizeHint().width());
    for (const auto& [described, field] : fields_) {
        if (!field->hasFocus() || !field->property(kRefusedProperty).toBool()) {
            if (!field->isModified() || !field->hasFocus()) {
                field->setText(QString::fromStdString(document_.Session().Text(described->id, std::nullopt, sep)));
                field->setModified(false);
            }
        }
    }
    const plan::EnginePartFigures parts = plan::EvaluateEngineParts(document_.Plan());
    const plan::Reader reader = WindowReader(sep, unit);
    figures_->setText(PanesText({plan::HeadPane(parts, reader), plan::PipePane(parts, reader)}, true));
    squish_->Show(parts.head && parts.head->squish
                      ? std::optional(plan::SquishDiagram(*parts.head->squish, reader))
                      : std::nullopt);
}

}  // namespace portcalc::planwin
