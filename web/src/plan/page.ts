// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The port plan page: the engine, the port table, the totals and the two
// diagrams of one cylinder; profiles opened from and saved to files in the
// desktop's format; the table as CSV and the diagrams as SVG.
import exampleProfile from 'portcalc-example-profile';
import type { Core, Profile } from '../core';
import { showBox } from '../dialog';
import { fill, say, tr, type Language, type Separator } from '../i18n';
import { areaCurve, svgFile, timingCircle } from './diagrams';
import { PlanDocument, type Refusal, type RowChange } from './document';
import { columnHeader, engineLabel, notANumberText, problemText } from './messages';
import { PortTable } from './table';

export interface PlanHost {
  language(): Language;
  separator(): Separator;
}

// A profile is a few kilobytes; this is far beyond any real one.
const maxProfileBytes = 4 * 1024 * 1024;
const engineKeys = ['bore_mm', 'stroke_mm', 'rod_mm', 'deck_mm', 'rpm'] as const;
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
  private readonly nameInput = document.createElement('input');
  private readonly engineInputs = new Map<string, HTMLInputElement>();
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
    this.document_ = new PlanDocument(core, host.separator);
    this.table = new PortTable(this.document_, {
      header: (column) => columnHeader(this.language, column),
      cellText: (row, column) => this.cellText(row, column),
      commit: (row, column, typed) => this.commitCell(row, column, typed),
      refused: (message) => this.say(message),
      label: '',
    });
    this.commands = [
      { id: 'open', source: '&Open…', keys: 'Control+O', run: () => this.fileInput.click() },
      { id: 'save', source: '&Save', keys: 'Control+S', run: () => this.save() },
      { id: 'example', source: '', run: () => this.openText(exampleProfile, 'rs125-race.portplan.json') },
      { id: 'undo', source: '&Undo', keys: 'Control+Z', run: () => this.document_.undo() },
      { id: 'redo', source: '&Redo', keys: 'Control+Y Control+Shift+Z', run: () => this.document_.redo() },
      { id: 'add', source: '&Add port', keys: 'Control+Plus', run: () => this.addPort() },
      { id: 'duplicate', source: '&Duplicate port', keys: 'Control+D', run: () => this.duplicatePort() },
      { id: 'remove', source: 'Re&move port', keys: 'Delete', run: () => this.removePort() },
      { id: 'up', source: 'Move u&p', keys: 'Alt+ArrowUp', run: () => this.movePort(-1) },
      { id: 'down', source: 'Move do&wn', keys: 'Alt+ArrowDown', run: () => this.movePort(1) },
      { id: 'csv', source: 'Table as &CSV…', run: () => this.exportCsv() },
      { id: 'circle-svg', source: '&Timing diagram…', run: () => this.exportSvg(this.circleBox, 'timing') },
      { id: 'curve-svg', source: '&Area diagram…', run: () => this.exportSvg(this.curveBox, 'area') },
    ];
    this.build();
    this.document_.onChange((rows) => this.changed(rows));
    this.reopen();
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
      localStorage.setItem(keptPlanKey, JSON.stringify({ text: JSON.stringify(this.document_.profile), fileName: this.fileName }));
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
    this.addField('name', this.nameInput);
    for (const key of [...engineKeys, 'gasket_change_mm']) {
      const input = document.createElement('input');
      input.inputMode = 'decimal';
      this.engineInputs.set(key, input);
      this.addField(key, input);
    }

    this.message.id = 'planMessage';
    this.message.className = 'message';
    this.message.setAttribute('role', 'alert');

    this.totals.className = 'totals';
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

  private addField(key: string, input: HTMLInputElement): void {
    input.id = `plan-${key}`;
    input.type = 'text';
    input.autocomplete = 'off';
    input.spellcheck = false;
    const label = document.createElement('label');
    label.htmlFor = input.id;
    this.labels.set(key, label);
    const field = document.createElement('div');
    field.className = 'field';
    field.append(label, input);
    input.addEventListener('change', () => this.commitField(key, input));
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') this.commitField(key, input);
    });
    this.engine.append(field);
  }

  // The page's language or separator changed.
  languageChanged(): void {
    this.writeTexts();
    this.changed({ kind: 'values' });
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
    (this.labels.get('name') as HTMLLabelElement).textContent = this.t('Plan na&me');
    for (const key of [...engineKeys, 'gasket_change_mm']) {
      (this.labels.get(key) as HTMLLabelElement).textContent = engineLabel(l, key) + (key === 'rpm' ? ` (${this.t('rpm')})` : key === 'gasket_change_mm' || key.endsWith('_mm') ? ' (mm)' : '');
    }
    this.totalsHeading.textContent = this.t('Totals');
    this.diagramsHeading.textContent = this.t('Diagrams');
  }

  private changed(rows: RowChange): void {
    const evaluation = this.document_.evaluation;
    const profile = evaluation.profile;
    const separator = this.host.separator();
    const shown = (value: number | undefined) => (value === undefined ? '' : String(value).replace('.', separator));
    if (!this.nameInput.matches(':focus')) this.nameInput.value = typeof profile.name === 'string' ? profile.name : '';
    for (const [key, input] of this.engineInputs) {
      if (input.matches(':focus') && input.hasAttribute('aria-invalid')) continue;
      const value = key === 'gasket_change_mm' ? (profile.gasket_change_mm as number | undefined) : profile.engine[key];
      input.value = shown(value);
      input.removeAttribute('aria-invalid');
    }
    this.table.update(rows);
    this.writeTotals();
    this.drawDiagrams();
    this.writeUndoLabels();
    document.title = `${profile.name || this.t('Untitled')}${this.document_.modified ? ' *' : ''} – portcalc`;
    this.keep();
  }

  private writeUndoLabels(): void {
    const undo = this.document_.undoLabel();
    const redo = this.document_.redoLabel();
    const undoButton = this.buttons.get('undo') as HTMLButtonElement;
    const redoButton = this.buttons.get('redo') as HTMLButtonElement;
    undoButton.textContent = undo ? fill(this.t('&Undo %1'), undo) : this.t('&Undo');
    redoButton.textContent = redo ? fill(this.t('&Redo %1'), redo) : this.t('&Redo');
    undoButton.disabled = !undo;
    redoButton.disabled = !redo;
  }

  private cellText(row: number, column: number): string {
    const evaluation = this.document_.evaluation;
    const text = evaluation.cells[row]?.[column] ?? '';
    return evaluation.columns[column]?.key === 'kind' ? this.t(text, 'PlanColumns') : text;
  }

  private writeTotals(): void {
    const evaluation = this.document_.evaluation;
    const lines = [fill(this.t('Swept volume %1 cm³'), this.core.fixed(evaluation.figures.swept_volume_cm3, 3, this.host.separator()))];
    for (const sentence of evaluation.totals) lines.push(fill(this.t(sentence.text, 'PlanColumns'), ...sentence.arguments));
    this.totals.replaceChildren(...lines.map((line) => {
      const li = document.createElement('li');
      li.textContent = line;
      return li;
    }));
  }

  private drawDiagrams(): void {
    const evaluation = this.document_.evaluation;
    const separator = this.host.separator();
    const input = {
      figures: evaluation.figures,
      curve: evaluation.curve,
      blowdownFrom: evaluation.blowdown_from_deg,
      blowdownTo: evaluation.blowdown_to_deg,
      language: this.language,
      degrees: (value: number) => `${this.core.fixed(value, 1, separator)}°`,
    };
    this.circleBox.replaceChildren(timingCircle(input));
    this.curveBox.replaceChildren(areaCurve(input));
  }

  private say(message: string | undefined): void {
    this.message.textContent = message ?? '';
  }

  private refusalText(refusal: Refusal, editedRow?: number): string {
    return 'problem' in refusal
      ? problemText(this.language, refusal.problem, this.document_.evaluation.columns, editedRow)
      : refusal.error;
  }

  private readNumber(typed: string): number | string {
    const value = this.core.readNumber(typed, this.host.separator());
    return value === undefined ? notANumberText(this.language, typed, this.host.separator()) : value;
  }

  private commitCell(row: number, column: number, typed: string): string | undefined {
    const text = typed.trim();
    // Passing through a cell commits what it shows: that is no change, and
    // its rounded figure must not replace the exact value.
    if (text === this.cellText(row, column)) return undefined;
    const columns = this.document_.evaluation.columns;
    const key = columns[column].key;
    const next = this.document_.draft();
    const port = next.ports[row];
    const l = this.language;
    if (key === 'name') {
      if (!text) return tr(l, 'PortTableModel', 'A port needs a name.');
      port.name = text;
    } else if (key === 'kind') {
      const kinds = ['exhaust', 'transfer'];
      const kind = kinds.find((k) => text === k || text === tr(l, 'PlanColumns', k));
      if (!kind) return fill(tr(l, 'PortTableModel', 'The kind is %1 or %2.'), ...kinds.map((k) => tr(l, 'PlanColumns', k)));
      port.kind = kind;
    } else {
      const optional = ['bottom_mm', 'wanted_timing_deg', 'place_deg'].includes(key);
      if (optional && !text) {
        delete port[key];
      } else {
        const value = this.readNumber(text);
        if (typeof value === 'string') return value;
        if (key === 'count' && !(Number.isInteger(value) && value >= 1 && value <= 1000)) {
          return fill(tr(l, 'PortTableModel', 'Row %1, %2: must be a whole number from 1 to %3'), row + 1, columnHeader(l, columns[column]), 1000);
        }
        port[key] = value;
        // A port's edge is given as a timing or as a height, never both.
        if (key === 'timing_deg') delete port.edge_mm;
        if (key === 'edge_mm') delete port.timing_deg;
      }
    }
    const refusal = this.document_.change(next, fill(this.t('Edit %1'), columnHeader(l, columns[column])));
    return refusal ? this.refusalText(refusal, row) : undefined;
  }

  private commitField(key: string, input: HTMLInputElement): void {
    const text = input.value.trim();
    const next = this.document_.draft();
    if (key === 'name') {
      next.name = text;
    } else if (key === 'gasket_change_mm' && !text) {
      delete next.gasket_change_mm;
    } else {
      const value = this.readNumber(text);
      if (typeof value === 'string') {
        this.refuseField(input, value);
        return;
      }
      if (key === 'gasket_change_mm') next.gasket_change_mm = value;
      else next.engine[key] = value;
    }
    const label = key === 'name' ? this.t('Edit plan name') : fill(this.t('Edit %1'), engineLabel(this.language, key));
    const refusal = this.document_.change(next, label);
    if (refusal) {
      this.refuseField(input, this.refusalText(refusal));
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

  private changePorts(label: string, edit: (p: Profile) => RowChange | undefined): void {
    const next = this.document_.draft();
    const rows = edit(next);
    if (!rows) return;
    const refusal = this.document_.change(next, label, rows);
    this.say(refusal ? this.refusalText(refusal) : undefined);
    this.table.focus();
  }

  private addPort(): void {
    this.changePorts(this.t('Add port'), (p) => {
      const row = this.table.currentRow;
      const at = row < 0 ? p.ports.length : row + 1;
      const name = this.document_.uniquePortName(fill(this.t('Port %1'), p.ports.length + 1));
      p.ports.splice(at, 0, { name, kind: 'transfer', timing_deg: 128, width_mm: 14, corner_radius_mm: 2, count: 1 });
      return { kind: 'insert', row: at };
    });
  }

  private duplicatePort(): void {
    this.changePorts(this.t('Duplicate port'), (p) => {
      const row = this.table.currentRow;
      if (row < 0) return undefined;
      const copy = { ...p.ports[row], name: this.document_.uniquePortName(`${p.ports[row].name}${this.t(' copy')}`) };
      p.ports.splice(row + 1, 0, copy);
      return { kind: 'insert', row: row + 1 };
    });
  }

  private removePort(): void {
    this.changePorts(this.t('Remove port'), (p) => {
      const row = this.table.currentRow;
      if (row < 0) return undefined;
      p.ports.splice(row, 1);
      return { kind: 'remove', row };
    });
  }

  private movePort(by: -1 | 1): void {
    this.changePorts(this.t(by < 0 ? 'Move port up' : 'Move port down'), (p) => {
      const row = this.table.currentRow;
      const to = row + by;
      if (row < 0 || to < 0 || to >= p.ports.length) return undefined;
      const [port] = p.ports.splice(row, 1);
      p.ports.splice(to, 0, port);
      return { kind: 'move', row, to };
    });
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
    if (refusal) return this.refusalText(refusal);
    this.fileName = fileName;
    this.keep();
    this.say(fill(this.t('Opened %1'), fileName));
    this.table.focus();
    return undefined;
  }

  private save(): void {
    const name = this.fileName || `${fileNameOf(String(this.document_.profile.name ?? ''), 'plan')}.portplan.json`;
    download(name, this.document_.savedText(), 'application/json');
    this.document_.markSaved();
  }

  private exportCsv(): void {
    download(`${fileNameOf(String(this.document_.profile.name ?? ''), 'plan')}.csv`, this.document_.csv(), 'text/csv');
  }

  private exportSvg(box: HTMLElement, what: string): void {
    const svg = box.querySelector('svg');
    if (svg) download(`${fileNameOf(String(this.document_.profile.name ?? ''), 'plan')}-${what}.svg`, svgFile(svg), 'image/svg+xml');
  }
}
