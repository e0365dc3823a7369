// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The port plan page: the engine, the port table, the totals and the two
// diagrams of one cylinder; profiles opened from and saved to files in the
// desktop's format; the table as CSV and the diagrams as SVG.
import exampleProfile from 'portcalc-example-profile';
import type { Core, DiagramKind, PlanField, PortsCommand, RowChange } from '../core';
import { showBox } from '../dialog';
import { fill, germanTexts, say, tr, type Language, type Separator } from '../i18n';
import { PlanDocument } from './document';
import { PortTable } from './table';

export interface PlanHost {
  language(): Language;
  separator(): Separator;
}

// A profile is a few kilobytes; this is far beyond any real one.
const maxProfileBytes = 4 * 1024 * 1024;
const keptPlanKey = 'portcalc.plan';

interface Command {
  id: string;
  source: string;  // the desktop's menu text, translated as there
  keys?: string;   // aria-keyshortcuts
  run: () => void;
}

function download(fileName: string, text: string, type: string): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = fileName;
  a.style.display = 'none';
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// A file name from a plan's name: what no file system minds.
function fileNameOf(name: string, fallback: string): string {
  const safe = name.replace(/[\u0000-\u001f\u007f/\\:*?"<>|]+/g, ' ').trim().slice(0, 80);
  return safe || fallback;
}

export class PlanPage {
  readonly element = document.createElement('section');
  private readonly document_: PlanDocument;
  private readonly table: PortTable;
  private readonly heading = document.createElement('h1');
  private readonly toolbar = document.createElement('div');
  private readonly fileInput = document.createElement('input');
  private readonly engine = document.createElement('fieldset');
  private readonly engineLegend = document.createElement('legend');
  private readonly fieldInputs = new Map<string, HTMLInputElement>();
  private readonly labels = new Map<string, HTMLLabelElement>();
  private readonly message = document.createElement('p');
  private readonly totalsHeading = document.createElement('h2');
  private readonly totals = document.createElement('ul');
  private readonly diagramsHeading = document.createElement('h2');
  private readonly circleBox = document.createElement('figure');
  private readonly curveBox = document.createElement('figure');
  private readonly buttons = new Map<string, HTMLButtonElement>();
  private fileName = '';
  private readonly commands: Command[];

  constructor(private readonly core: Core, private readonly host: PlanHost) {
    this.element.id = 'plan';
    this.element.className = 'page plan';
    core.useGermanTexts(germanTexts());
    this.document_ = new PlanDocument(core, host.separator, host.language);
    this.table = new PortTable(this.document_, {
      header: (column) => column.header,
      cellText: (row, column) => this.document_.state.cells[row]?.[column] ?? '',
      commit: (row, column, typed) => this.document_.edit(this.document_.state.columns[column].key, row, typed),
      refused: (message) => this.say(message),
      label: '',
    });
    this.commands = [
      { id: 'open', source: '&Open…', keys: 'Control+O', run: () => this.fileInput.click() },
      { id: 'save', source: '&Save', keys: 'Control+S', run: () => this.save() },
      { id: 'example', source: '', run: () => this.openText(exampleProfile, 'rs125-race.portplan.json') },
      { id: 'undo', source: '&Undo', keys: 'Control+Z', run: () => this.document_.undo() },
      { id: 'redo', source: '&Redo', keys: 'Control+Y Control+Shift+Z', run: () => this.document_.undo(true) },
      { id: 'add', source: '&Add port', keys: 'Control+Plus', run: () => this.changePorts('add') },
      { id: 'duplicate', source: '&Duplicate port', keys: 'Control+D', run: () => this.changePorts('duplicate') },
      { id: 'remove', source: 'Re&move port', keys: 'Delete', run: () => this.changePorts('remove') },
      { id: 'up', source: 'Move u&p', keys: 'Alt+ArrowUp', run: () => this.changePorts('up') },
      { id: 'down', source: 'Move do&wn', keys: 'Alt+ArrowDown', run: () => this.changePorts('down') },
      { id: 'csv', source: 'Table as &CSV…', run: () => this.exportCsv() },
      { id: 'circle-svg', source: '&Timing diagram…', run: () => this.exportSvg('timing') },
      { id: 'curve-svg', source: '&Area diagram…', run: () => this.exportSvg('area') },
    ];
    this.build();
    this.document_.onChange((rows) => this.changed(rows));
    this.reopen();
    this.buildFields(this.document_.state.fields);
  }

  // The plan of the last visit, kept in the browser, so a reload in the
  // workshop loses nothing; the example the first time.
  private reopen(): void {
    try {
      const kept = JSON.parse(localStorage.getItem(keptPlanKey) ?? 'null') as { text: string; fileName: string } | null;
      if (kept && typeof kept.text === 'string' && !this.document_.open(kept.text)) {
        this.fileName = typeof kept.fileName === 'string' ? kept.fileName : '';
        return;
      }
    } catch {
      // Storage refused or its content spoilt: start from the example.
    }
    if (this.document_.open(exampleProfile)) throw new Error('the example profile is refused');
    this.fileName = 'rs125-race.portplan.json';
  }

  private keep(): void {
    try {
      localStorage.setItem(keptPlanKey, JSON.stringify({ text: JSON.stringify(this.document_.state.profile), fileName: this.fileName }));
    } catch {
      // A full or refused storage: the plan lasts this visit.
    }
  }

  private get language(): Language {
    return this.host.language();
  }

  private t(source: string, context = 'PlanWindow'): string {
    return tr(this.language, context, source);
  }

  private build(): void {
    this.toolbar.className = 'toolbar';
    this.toolbar.setAttribute('role', 'toolbar');
    for (const command of this.commands) {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = `plan-${command.id}`;
      if (command.keys) button.setAttribute('aria-keyshortcuts', command.keys);
      button.addEventListener('click', () => command.run());
      this.buttons.set(command.id, button);
      this.toolbar.append(button);
    }
    this.fileInput.type = 'file';
    this.fileInput.accept = '.json,application/json';
    this.fileInput.hidden = true;
    this.fileInput.addEventListener('change', () => void this.openChosenFile());

    this.engine.className = 'engine';
    this.engine.append(this.engineLegend);

    this.message.id = 'planMessage';
    this.message.className = 'message';
    this.message.setAttribute('role', 'alert');

    this.totals.className = 'totals';
    // The list is named by its heading: a screen reader says "Totals" and reads each line.
    this.totalsHeading.id = 'planTotalsHeading';
    this.totals.setAttribute('aria-labelledby', this.totalsHeading.id);
    this.circleBox.className = 'diagram';
    this.curveBox.className = 'diagram';
    const diagrams = document.createElement('div');
    diagrams.className = 'diagrams';
    diagrams.append(this.circleBox, this.curveBox);

    this.element.append(this.heading, this.toolbar, this.fileInput, this.engine, this.message, this.table.element,
      this.totalsHeading, this.totals, this.diagramsHeading, diagrams);
    // The plan's keys work wherever the focus is while the plan is shown.
    document.addEventListener('keydown', (event) => {
      if (!this.element.hidden) this.shortcut(event);
    });
  }

  // The plan's name and engine, as the core describes them.
  private buildFields(fields: readonly PlanField[]): void {
    for (const { key } of fields) {
      const input = document.createElement('input');
      input.id = `plan-${key}`;
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
      if (key !== 'name') input.inputMode = 'decimal';
      const label = document.createElement('label');
      label.htmlFor = input.id;
      this.labels.set(key, label);
      this.fieldInputs.set(key, input);
      const field = document.createElement('div');
      field.className = 'field';
      field.append(label, input);
      input.addEventListener('change', () => this.commitField(key, input));
      input.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') this.commitField(key, input);
      });
      this.engine.append(field);
    }
  }

  // The page's language or separator changed.
  languageChanged(): void {
    this.document_.refresh();
  }

  separatorChanged(): void {
    this.document_.refresh();
  }

  private writeTexts(): void {
    const l = this.language;
    this.heading.textContent = this.t('Port plan', 'PlanExport');
    this.toolbar.setAttribute('aria-label', this.t('&Edit'));
    for (const command of this.commands) {
      const button = this.buttons.get(command.id) as HTMLButtonElement;
      button.textContent = command.id === 'example' ? say(l, 'example')
        : command.id.endsWith('-svg') ? `${this.t(command.source).replace('…', '')} ${say(l, 'exportSvg')}`
        : this.t(command.source);
    }
    this.engineLegend.textContent = say(l, 'engine');
    for (const field of this.document_.state.fields) {
      const label = this.labels.get(field.key);
      if (!label) continue;
      label.textContent = field.unit ? `${field.label} (${field.unit})` : field.label;
      label.title = field.definition;
    }
    this.totalsHeading.textContent = this.t('Totals');
    this.diagramsHeading.textContent = this.t('Diagrams');
  }

  private changed(rows: RowChange): void {
    const state = this.document_.state;
    this.writeTexts();
    for (const field of state.fields) {
      const input = this.fieldInputs.get(field.key);
      if (!input || (input.matches(':focus') && input.hasAttribute('aria-invalid'))) continue;
      input.value = field.text;
      input.removeAttribute('aria-invalid');
    }
    this.table.update(rows);
    this.writeTotals();
    this.drawDiagrams();
    this.writeUndoLabels();
    document.title = `${state.profile.name || this.t('Untitled')}${state.modified ? ' *' : ''} – portcalc`;
    this.keep();
  }

  private writeUndoLabels(): void {
    const { undo, redo } = this.document_.state;
    const undoButton = this.buttons.get('undo') as HTMLButtonElement;
    const redoButton = this.buttons.get('redo') as HTMLButtonElement;
    undoButton.textContent = undo ? fill(this.t('&Undo %1'), undo) : this.t('&Undo');
    redoButton.textContent = redo ? fill(this.t('&Redo %1'), redo) : this.t('&Redo');
    undoButton.disabled = !undo;
    redoButton.disabled = !redo;
  }

  private writeTotals(): void {
    this.totals.replaceChildren(...this.document_.state.totals.map((line) => {
      const li = document.createElement('li');
      li.textContent = line;
      return li;
    }));
  }

  // The core's drawings, as the desktop exports them: the page only shows them.
  private drawDiagrams(): void {
    for (const [box, kind] of [[this.circleBox, 'timing'], [this.curveBox, 'area']] as const) {
      const svg = new DOMParser().parseFromString(this.diagramText(kind), 'image/svg+xml').documentElement;
      box.replaceChildren(document.importNode(svg, true));
    }
  }

  private diagramText(kind: DiagramKind): string {
    return this.core.planDiagram(kind, this.host.separator(), this.language);
  }

  private say(message: string | undefined): void {
    this.message.textContent = message ?? '';
  }

  private commitField(key: string, input: HTMLInputElement): void {
    const refusal = this.document_.edit(key, undefined, input.value);
    if (refusal) {
      this.refuseField(input, refusal);
    } else {
      input.removeAttribute('aria-invalid');
      this.say(undefined);
    }
  }

  private refuseField(input: HTMLInputElement, message: string): void {
    input.setAttribute('aria-invalid', 'true');
    input.setAttribute('aria-errormessage', this.message.id);
    this.say(message);
  }

  private changePorts(command: PortsCommand): void {
    const row = this.table.currentRow;
    this.say(this.document_.ports(command, row < 0 ? undefined : row));
    this.table.focus();
  }

  private shortcut(event: KeyboardEvent): void {
    if (document.querySelector('dialog[open]')) return;
    const inText = (event.target as HTMLElement).matches('input, select');
    const ctrl = event.ctrlKey || event.metaKey;
    const key = event.key.toLowerCase();
    let command: string | undefined;
    if (ctrl && key === 'o') command = 'open';
    else if (ctrl && key === 's') command = 'save';
    else if (ctrl && !inText && ((key === 'z' && event.shiftKey) || key === 'y')) command = 'redo';
    else if (ctrl && !inText && key === 'z') command = 'undo';
    else if (ctrl && (key === '+' || key === '=')) command = 'add';
    else if (ctrl && key === 'd') command = 'duplicate';
    else if (!inText && !ctrl && event.key === 'Delete') command = 'remove';
    else if (event.altKey && !inText && event.key === 'ArrowUp') command = 'up';
    else if (event.altKey && !inText && event.key === 'ArrowDown') command = 'down';
    if (command) {
      event.preventDefault();
      this.commands.find((c) => c.id === command)?.run();
    }
  }

  private async openChosenFile(): Promise<void> {
    const file = this.fileInput.files?.[0];
    this.fileInput.value = '';
    if (!file) return;
    const failed = (why: string) =>
      showBox({ caption: this.t('&Open…').replace('…', ''), text: fill(say(this.language, 'notOpened'), file.name, why), icon: 'stop' });
    if (file.size > maxProfileBytes) {
      await failed(`${file.size} bytes`);
      return;
    }
    const refusal = this.openText(await file.text(), file.name);
    if (refusal) await failed(refusal);
  }

  // A message when the text is no profile; the plan on screen stays.
  private openText(text: string, fileName: string): string | undefined {
    const refusal = this.document_.open(text);
    if (refusal) return refusal;
    this.fileName = fileName;
    this.keep();
    this.say(fill(this.t('Opened %1'), fileName));
    this.table.focus();
    return undefined;
  }

  private save(): void {
    const name = this.fileName || `${this.baseName()}.portplan.json`;
    download(name, this.document_.savedText(), 'application/json');
    this.document_.markSaved();
  }

  private exportCsv(): void {
    download(`${this.baseName()}.csv`, this.document_.csv(), 'text/csv');
  }

  private exportSvg(kind: DiagramKind): void {
    download(`${this.baseName()}-${kind}.svg`, this.diagramText(kind), 'image/svg+xml');
  }

  private baseName(): string {
    return fileNameOf(String(this.document_.state.profile.name ?? ''), 'plan');
  }
}
