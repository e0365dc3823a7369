// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's language and decimal separator, and its German texts. The plan
// page says what the desktop plan window says: its German comes from the
// same translation file, which the core reads for the words it serves.
import translationsXml from 'portcalc-plan-translations';

export type Language = 'de' | 'en';
export type Separator = ',' | '.';

// Chosen from the browser's languages; the user's choice is kept.
export function preferredLanguage(languages: readonly string[]): Language {
  for (const tag of languages) {
    const primary = tag.toLowerCase().split('-')[0];
    if (primary === 'de') return 'de';
    if (primary === 'en') return 'en';
  }
  return 'en';
}

// The separator the browser's first language writes numbers with.
export function separatorOf(locale: string): Separator {
  try {
    const parts = new Intl.NumberFormat(locale).formatToParts(1.5);
    return parts.find((p) => p.type === 'decimal')?.value === ',' ? ',' : '.';
  } catch {
    return '.';
  }
}

let german: Map<string, string> | undefined;


// "context\u0000source" → German, as the desktop window's translator reads them.
export function germanTexts(): ReadonlyMap<string, string> {
  if (!german) {
    german = new Map();
    const doc = new DOMParser().parseFromString(translationsXml, 'application/xml');
    for (const context of Array.from(doc.getElementsByTagName('context'))) {
      const name = context.getElementsByTagName('name')[0]?.textContent ?? '';
      for (const message of Array.from(context.getElementsByTagName('message'))) {
        const source = message.getElementsByTagName('source')[0]?.textContent;
        const translation = message.getElementsByTagName('translation')[0];
        if (source && translation?.textContent && translation.getAttribute('type') !== 'unfinished') {
          german.set(`${name}\u0000${source}`, translation.textContent);
        }
      }
    }
  }
  return german;
}

// %1, %2, ... filled in one pass, so a '%2' inside an argument (a port's
// name) stays as it is.
export function fill(template: string, ...args: readonly (string | number)[]): string {
  return template.replace(/%(\d+)/g, (mark, n: string) => {
    const i = Number(n) - 1;
    return i >= 0 && i < args.length ? String(args[i]) : mark;
  });
}

// Texts of the page itself, beyond what the desktop windows say.
const pageTexts = {
  calculator: { de: 'Rechner', en: 'Calculator' },
  plan: { de: 'Kanalplan', en: 'Port plan' },
  pages: { de: 'Seiten', en: 'Pages' },
  language: { de: 'Sprache', en: 'Language' },
  separator: { de: 'Dezimaltrennzeichen', en: 'Decimal separator' },
  offlineReady: { de: 'Offline bereit', en: 'Ready offline' },
  closeNote: {
    de: 'Ein Browser-Tab kann sich nicht selbst schließen: der Rechner ist auf den Anfang zurückgesetzt.',
    en: 'A browser tab cannot close itself: the calculator is back at its start.',
  },
  ok: { de: 'OK', en: 'OK' },
  cancel: { de: 'Abbrechen', en: 'Cancel' },
  staUnit: { de: 'STA in', en: 'STA in' },
  allColumns: { de: 'Alle Spalten', en: 'All columns' },
  engine: { de: 'Motor', en: 'Engine' },
  profileFiles: { de: 'Kanalplan-Profile', en: 'Port plan profiles' },
  exportSvg: { de: 'als SVG', en: 'as SVG' },
  undoKeys: { de: 'Strg+Z / Strg+Y', en: 'Ctrl+Z / Ctrl+Y' },
  notOpened: { de: '%1 konnte nicht geöffnet werden: %2', en: '%1 could not be opened: %2' },
  notUtf8: {
    de: 'Byte %1 ist kein UTF-8; ein Profil ist UTF-8 (die Datei ist wohl anders kodiert)',
    en: 'byte %1 is not UTF-8; a profile is UTF-8 (the file is likely in another encoding)',
  },
  tableHelp: {
    de: 'Pfeiltasten wählen eine Zelle, Eingabe oder Tippen ändert sie, Eingabe übernimmt, Esc verwirft.',
    en: 'Arrow keys choose a cell, Enter or typing edits it, Enter commits, Esc discards.',
  },
} as const;

export type PageText = keyof typeof pageTexts;

export function say(language: Language, key: PageText): string {
  return pageTexts[key][language];
}
