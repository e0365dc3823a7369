// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator: the desktop window's fields, captions, menus, commands
// and boxes, on the same core. Its language is the page's.
import type { ControlBox, Core, PlacedCaption, WindowLayout, WindowTexts } from './core';
import { showBox } from './dialog';
import type { Language, Separator } from './i18n';
import { say } from './i18n';
import { MenuBar } from './menu';

// The caption of the error boxes is the program's title, that of the math
// error boxes its file name, as on the desktop.
const applicationTitle = 'Portcalc';
const executableName = 'portcalc';

export interface CalculatorHost {
  language(): Language;
  separator(): Separator;
  setLanguage(language: Language): void;  // the page's language: both pages follow
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, id: string, className = ''): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  e.id = id;
  if (className) e.className = className;
  return e;
}

export class Calculator {
  readonly element = element('section', 'calculator', 'page calculator');
  private edge = false;  // the direction: false degrees to mm, true mm to degrees
  private readonly lblTop = element('h1', 'lblTop', 'placed heading');
  private readonly lblHub = element('label', 'lblHub', 'placed caption');
  private readonly lblPleul = element('label', 'lblPleul', 'placed caption');
  private readonly lblX = element('label', 'lblX', 'placed caption');
  private readonly lblSquish = element('label', 'lblSquish', 'placed caption');
  private readonly edtHub = element('input', 'edtHub', 'placed entry');
  private readonly edtPleul = element('input', 'edtPleul', 'placed entry');
  private readonly edtSteuer = element('input', 'edtSteuer', 'placed entry');
  private readonly edtSquish = element('input', 'edtSquish', 'placed entry');
  private readonly rg = element('fieldset', 'rg', 'placed group');
  private readonly rgLegend = document.createElement('legend');
  private readonly rd1 = element('input', 'rd1');
  private readonly rd2 = element('input', 'rd2');
  private readonly rd1Label = document.createElement('label');
  private readonly rd2Label = document.createElement('label');
  private readonly lblY = element('span', 'lblY', 'placed result-caption');
  private readonly lblErgebnis = element('output', 'lblErgebnis', 'placed result');
  private readonly btnBerechnen = element('button', 'btnBerechnen', 'placed command');
  private readonly btnNeu = element('button', 'btnNeu', 'placed command');
  private readonly btnEnde = element('button', 'btnEnde', 'placed command');
  private readonly note = element('p', 'calculatorNote', 'note');
  private readonly menu: MenuBar;

  constructor(private readonly core: Core, private readonly host: CalculatorHost) {
    const layout = this.core.windowLayout();
    this.menu = new MenuBar('Menü (Menu)', this.menus(layout));
    const form = element('form', 'Form1', 'window-form');
    form.noValidate = true;
    form.addEventListener('submit', (event) => event.preventDefault());

    // Every control where the window's form puts it: a caption's top (its
    // left follows its words), an entry's, a button's and the group's box.
    const box = (name: string): ControlBox => {
      const found = layout.boxes[name];
      if (!found) throw new Error(`no box for ${name}`);
      return found;
    };
    const at = (e: HTMLElement, name: string, sized: boolean) => {
      const b = box(name);
      if (sized) {
        e.style.setProperty('--left', `${b.left}px`);
        e.style.setProperty('--width', `${b.width}px`);
        e.style.setProperty('--height', `${b.height}px`);
      }
      e.style.setProperty('--top', `${b.top}px`);
    };
    const fields: [HTMLLabelElement, HTMLInputElement][] = [
      [this.lblHub, this.edtHub],
      [this.lblPleul, this.edtPleul],
      [this.lblX, this.edtSteuer],
      [this.lblSquish, this.edtSquish],
    ];
    at(this.lblTop, 'lblTop', false);
    form.append(this.lblTop);
    for (const [label, input] of fields) {
      input.type = 'text';
      input.inputMode = 'decimal';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.maxLength = 32767;
      label.htmlFor = input.id;
      at(label, label.id, false);
      at(input, input.id, true);
      const pair = document.createElement('div');
      pair.className = 'pair';
      pair.append(label, input);
      form.append(pair);
    }

    at(this.rg, 'rg', true);
    for (const [radio, label] of [
      [this.rd1, this.rd1Label],
      [this.rd2, this.rd2Label],
    ] as const) {
      radio.type = 'radio';
      radio.name = 'squishIncluded';
      label.htmlFor = radio.id;
      const line = document.createElement('div');
      line.className = 'radio';
      at(line, radio.id, false);
      line.append(radio, label);
      this.rg.append(line);
    }
    this.rg.prepend(this.rgLegend);
    this.rd1.checked = true;
    form.append(this.rg);

    this.lblErgebnis.setAttribute('aria-labelledby', 'lblY');
    this.lblErgebnis.setAttribute('aria-live', 'polite');
    const result = document.createElement('div');
    result.className = 'pair result-pair';
    at(this.lblY, 'lblY', false);
    at(this.lblErgebnis, 'lblErgebnis', false);
    this.lblErgebnis.style.setProperty('--left', `${box('lblErgebnis').left}px`);
    result.append(this.lblY, this.lblErgebnis);
    form.append(result);

    const commands = document.createElement('div');
    commands.className = 'commands';
    for (const button of [this.btnBerechnen, this.btnNeu, this.btnEnde]) {
      button.type = 'button';
      at(button, button.id, true);
      commands.append(button);
    }
    form.append(commands);
    const logo = element('img', 'imgLogo', 'placed logo');
    logo.src = 'logo.jpg';
    logo.srcset = 'logo.jpg 1x, logo@2x.jpg 2x';
    logo.alt = 'Logo';
    // The picture in the window's box, unscaled at its top left, as the
    // window's image shows it.
    at(logo, 'imgLogo', true);
    logo.width = box('imgLogo').width;
    logo.height = box('imgLogo').height;
    form.append(logo);

    this.note.setAttribute('role', 'status');
    this.element.append(this.menu.element, form, this.note);

    this.btnBerechnen.addEventListener('click', () => void this.btnBerechnenClick());
    this.btnNeu.addEventListener('click', () => this.btnNeuClick());
    this.btnEnde.addEventListener('click', () => this.btnEndeClick());
    this.writeLanguageCaptions();
  }

  // The page's language changed (from either page): the language command.
  languageChanged(): void {
    this.writeLanguageCaptions();
  }

  private texts(): WindowTexts {
    return this.core.windowTexts(this.host.language() === 'en', this.edge, this.host.separator());
  }

  // The window's menus, as its form holds them; what each command does here.
  private menus(layout: WindowLayout) {
    const runs: Record<string, () => void> = {
      GradKanal1: () => this.setDirection(false),
      KanalGrad1: () => this.setDirection(true),
      N11: () => this.host.setLanguage('de'),
      N21: () => this.host.setLanguage('en'),
      Abbreviations1: () => void this.help(this.texts().helpGerman),
      Abbreviations2: () => void this.help(this.texts().helpEnglish),
    };
    return layout.menu
      .filter((menu) => menu.parent === null)
      .map((menu) => ({
        id: menu.name,
        label: menu.caption,
        items: layout.menu
          .filter((item) => item.parent === menu.name)
          .map((item) => ({
            id: item.name,
            label: item.caption,
            run: runs[item.name] ?? (() => { throw new Error(`no command for ${item.name}`); }),
          })),
      }));
  }

  private place(label: HTMLElement, placed: PlacedCaption): void {
    label.textContent = placed.caption;
    label.style.setProperty('--left', `${placed.left}px`);
  }

  private writeLanguageCaptions(): void {
    const t = this.texts();
    this.place(this.lblTop, t.top);
    this.place(this.lblHub, t.hub);
    this.place(this.lblPleul, t.pleul);
    this.place(this.lblX, t.x);
    this.place(this.lblSquish, t.squish);
    this.place(this.lblY, t.y);
    this.rgLegend.textContent = t.group;
    this.rd1Label.textContent = t.yes;
    this.rd2Label.textContent = t.no;
    this.btnBerechnen.textContent = t.calculate;
    this.btnNeu.textContent = t.clear;
    this.btnEnde.textContent = t.close;
    this.startOver();
  }

  private setDirection(edge: boolean): void {
    this.edge = edge;
    // A direction command leaves the heading and the result caption where
    // the language put them.
    const t = this.texts().direction;
    this.lblTop.textContent = t.top;
    this.place(this.lblX, t.x);
    this.lblY.textContent = t.y;
    this.startOver();
  }

  private startOver(): void {
    for (const entry of [this.edtHub, this.edtPleul, this.edtSteuer, this.edtSquish]) entry.value = '';
    this.lblErgebnis.value = '';
    this.rd1.checked = true;
    this.note.textContent = '';
  }

  private async btnBerechnenClick(): Promise<void> {
    const outcome = this.core.calculate({
      stroke: this.edtHub.value,
      rod: this.edtPleul.value,
      third: this.edtSteuer.value,
      squish: this.edtSquish.value,
      squishIncluded: this.rd1.checked,
      english: this.host.language() === 'en',
      edge: this.edge,
      separator: this.host.separator(),
    });
    if (outcome.squish !== undefined) this.edtSquish.value = outcome.squish;
    for (const report of outcome.reports ?? []) {
      await showBox({ caption: executableName, text: report, icon: 'stop' });
    }
    if (outcome.error) {
      await showBox({ caption: applicationTitle, text: outcome.error.text, icon: 'stop' });
    } else if (outcome.warning) {
      await showBox({ caption: outcome.warning.caption, text: outcome.warning.text, icon: 'warning' });
    } else if (outcome.result !== undefined) {
      this.lblErgebnis.value = outcome.result;
    }
  }

  private btnNeuClick(): void {
    this.startOver();
  }

  // A page cannot close the browser's tab: in an installed app's own window
  // it closes; in a tab the calculator starts over as when it was opened.
  private btnEndeClick(): void {
    window.close();
    if (!window.closed) {
      this.edge = false;
      this.writeLanguageCaptions();
      this.note.textContent = say(this.host.language(), 'closeNote');
    }
  }

  private help(box: { caption: string; text: string }): Promise<void> {
    return showBox({ caption: box.caption, text: box.text, icon: 'information' });
  }
}
