// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_messages.h"

#include <QCoreApplication>
#include <QFile>

#include "drawing.h"

namespace portcalc::planwin {
namespace {

constexpr qsizetype kQuotedCharacters = 60;

}  // namespace

plan::Translator WindowTranslator()
{
    return [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    };
}

plan::Reader WindowReader(calc::DecimalSeparator separator, plan::LengthUnit unit)
{
    return {WindowTranslator(), separator, unit};
}

QString WordText(plan::ShownWord id)
{
    const plan::Words& words = plan::WordsOf(id);
    return QCoreApplication::translate(words.context, words.source);
}

QString SaidText(const plan::Phrase& phrase) { return ShownText(plan::Say(phrase, WindowTranslator())); }

plan::Phrase WindowStep(const char* source, std::vector<plan::Phrase> arguments)
{
    return plan::Phrase::Of({"PlanWindow", source}, std::move(arguments));
}

QString QuotedText(const QString& text)
{
    QString shown = text;
    if (shown.size() > kQuotedCharacters) {
        qsizetype end = kQuotedCharacters;
        if (shown[end - 1].isHighSurrogate()) {
            --end;
        }
        shown = shown.left(end) + QStringLiteral("…");
    }
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

QString ShownText(const std::string& utf8)
{
    QString text = QString::fromStdString(utf8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool paired = (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ||
                            (QChar::isLowSurrogate(c) && i > 0 && text[i - 1].isHighSurrogate());
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF ||
            (QChar::isSurrogate(c) && !paired)) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

QString PaperText(const std::string& utf8) { return ShownText(plan::IsolatedName(utf8)); }

QString ShownPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace portcalc::planwin
