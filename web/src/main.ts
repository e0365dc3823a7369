// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: loads the core, builds the calculator and the plan, and keeps
// the language, the decimal separator and which page is shown.
import { Calculator } from './calculator';
import { Core } from './core';
import { preferredLanguage, say, separatorOf, type Language, type Separator } from './i18n';
import { PlanPage } from './plan/page';

const settingsKey = 'portcalc.settings';

interface Settings {
  language: Language;
  separator: Separator;
}

function storedSettings(): Partial<Settings> {
  try {
    const stored = JSON.parse(localStorage.getItem(settingsKey) ?? '{}') as Partial<Settings>;
    return {
      language: stored.language === 'de' || stored.language === 'en' ? stored.language : undefined,
      separator: stored.separator === ',' || stored.separator === '.' ? stored.separator : undefined,
    };
  } catch {
    return {};
  }
}

function keep(settings: Settings): void {
  try {
    localStorage.setItem(settingsKey, JSON.stringify(settings));
  } catch {
    // Private windows may refuse storage: the choice then lasts this visit.
  }
}

async function start(): Promise<void> {
  const stored = storedSettings();
  const settings: Settings = {
    language: stored.language ?? preferredLanguage(navigator.languages),
    separator: stored.separator ?? separatorOf(navigator.languages[0] ?? 'en'),
  };
  const core = await Core.load();
  performance.mark('portcalc:core');

  const nav = document.getElementById('pages') as HTMLElement;
  const languageSelect = document.getElementById('language') as HTMLSelectElement;
  const separatorSelect = document.getElementById('separator') as HTMLSelectElement;
  const main = document.getElementById('main') as HTMLElement;
  const offline = document.getElementById('offline') as HTMLElement;

  const host = {
    language: () => settings.language,
    separator: () => settings.separator,
    setLanguage: (language: Language) => setLanguage(language),
  };
  const calculator = new Calculator(core, host);
  performance.mark('portcalc:calculator');
  main.replaceChildren(calculator.element);
  // The plan is built when it is first shown: the calculator's first
  // result does not wait for it.
  let plan: PlanPage | undefined;

  const links = Array.from(nav.querySelectorAll<HTMLAnchorElement>('a'));
  function show(): void {
    const page = location.hash === '#plan' ? 'plan' : 'calculator';
    if (page === 'plan' && !plan) {
      plan = new PlanPage(core, host);
      plan.languageChanged();
      main.append(plan.element);
      performance.mark('portcalc:plan');
    }
    calculator.element.hidden = page !== 'calculator';
    if (plan) plan.element.hidden = page !== 'plan';
    for (const a of links) {
      if (a.hash === `#${page}`) a.setAttribute('aria-current', 'page');
      else a.removeAttribute('aria-current');
    }
  }

  function writeTexts(): void {
    const l = settings.language;
    document.documentElement.lang = l;
    nav.setAttribute('aria-label', say(l, 'pages'));
    (links[0] as HTMLAnchorElement).textContent = say(l, 'calculator');
    (links[1] as HTMLAnchorElement).textContent = say(l, 'plan');
    (document.querySelector('label[for=language]') as HTMLElement).textContent = say(l, 'language');
    (document.querySelector('label[for=separator]') as HTMLElement).textContent = say(l, 'separator');
    languageSelect.value = l;
    separatorSelect.value = settings.separator;
    if (offline.dataset.ready) offline.textContent = say(l, 'offlineReady');
  }

  function setLanguage(language: Language): void {
    settings.language = language;
    keep(settings);
    writeTexts();
    calculator.languageChanged();
    plan?.languageChanged();
  }

  languageSelect.addEventListener('change', () => setLanguage(languageSelect.value === 'de' ? 'de' : 'en'));
  separatorSelect.addEventListener('change', () => {
    settings.separator = separatorSelect.value === ',' ? ',' : '.';
    keep(settings);
    // The calculator reads the separator at each command; the plan's cells
    // are written anew.
    plan?.separatorChanged();
  });
  window.addEventListener('hashchange', show);
  writeTexts();
  show();
  document.body.dataset.ready = 'true';
  performance.mark('portcalc:ready');

  if ('serviceWorker' in navigator) {
    try {
      await navigator.serviceWorker.register('sw.js');
      await navigator.serviceWorker.ready;
      offline.dataset.ready = 'true';
      offline.textContent = say(settings.language, 'offlineReady');
    } catch {
      // Served without a secure context (a plain file): works, but only online.
    }
  }
}

start().catch((error: unknown) => {
  const failed = document.getElementById('failed') as HTMLElement;
  failed.hidden = false;
  failed.textContent = `portcalc could not start: ${error instanceof Error ? error.message : String(error)}`;
});
