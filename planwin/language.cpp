// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)
};

const QString kLanguageKey = QStringLiteral("language");

QLocale LocaleOf(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::German: return QLocale(QLocale::German, QLocale::Germany);
    case LanguageChoice::English: return QLocale(QLocale::English, QLocale::UnitedStates);
    case LanguageChoice::System: break;
    }
    return QLocale::system();
}

// Replaces the translator in `slot` by one loaded from `folder`; none when
// there is no translation for the locale (English is the source language).
void Replace(QPointer<QTranslator>& slot, const QLocale& locale, const QString& name, const QString& folder)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        slot = translator;
    } else {
        delete translator;
    }
}

}  // namespace

LanguageChoice StoredLanguageChoice()
{
    const QString code = QSettings().value(kLanguageKey).toString();
    return code == QLatin1String("de")   ? LanguageChoice::German
           : code == QLatin1String("en") ? LanguageChoice::English
                                         : LanguageChoice::System;
}

void StoreLanguageChoice(LanguageChoice choice)
{
    QSettings settings;
    switch (choice) {
    case LanguageChoice::German: settings.setValue(kLanguageKey, QStringLiteral("de")); break;
    case LanguageChoice::English: settings.setValue(kLanguageKey, QStringLiteral("en")); break;
    case LanguageChoice::System: settings.remove(kLanguageKey); break;
    }
}

QString LanguageChoiceName(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::German: return QStringLiteral("&Deutsch");
    case LanguageChoice::English: return QStringLiteral("&English");
    case LanguageChoice::System: break;
    }
    return Texts::tr("&System language");
}

void InstallTranslations(LanguageChoice choice)
{
    static QPointer<QTranslator> ours;
    static QPointer<QTranslator> qtOwn;
    const QLocale locale = LocaleOf(choice);
    Replace(ours, locale, QStringLiteral("portcalc-plan"), QStringLiteral(":/i18n"));
    Replace(qtOwn, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace portcalc::planwin
