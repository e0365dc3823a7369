// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The port plan page: the engine, the port table, the totals and the two
// diagrams of one cylinder; profiles opened from and saved to files in the
// desktop's format; the table as CSV and the diagrams as SVG. The page puts
// its widgets together and runs its commands; the plan is the core's.
import exampleProfile from 'portcalc-example-profile';
import type { Core, DiagramKind, PlanCommand, PortsCommand, PrintSheet, RowChange, SheetBlock } from '../core';
import { editText, showBox } from '../dialog';
import { fill, germanTexts, say, type Language, type Separator } from '../i18n';
import { commandFor, type Command } from './commands';
import { PlanDocument } from './document';
import { DiagramsView, PaneView, TotalsView } from './figures_view';
import { download, fileNameOf, utf8Text } from './files';
import { MapView } from './map_view';
import { PlanFields } from './plan_fields';
import { ReferenceView } from './reference_view';
import { PortTable } from './table';
import { Toolbar } from './toolbar';

export interface PlanHost {
  language(): Language;
  separator(): Separator;
}

// A profile is a few kilobytes; this is far beyond any real one.
const maxProfileBytes = 4 * 1024 * 1024;
const keptPlanKey = 'portcalc.plan';
const exampleName = 'rs125-race.portplan.json';

export class PlanPage {
  readonly element = document.createElement('section');
  private readonly document_: PlanDocument;
  private readonly commands: Command[];
  private commandWords?: { language: Language; byId: Map<string, PlanCommand> };
  private shownWords?: { language: Language; byKey: Record<string, string> };
  private readonly toolbar: Toolbar;
  private readonly fields: PlanFields;
  private readonly table: PortTable;
  private readonly totals = new PaneView('planTotalsHeading');
  // Against the baseline: hidden while there is none.
  private readonly comparison = new PaneView('planComparisonHeading');
  private readonly notes = new TotalsView('planNotesHeading');
  // The head and the pipe: their setup to type into, their figures beside.
  private readonly partsHeading = document.createElement('h2');
  private readonly headFields: PlanFields;
  private readonly pipeFields: PlanFields;
  private readonly headFigures = new PaneView('planHeadHeading');
  private readonly pipeFigures = new PaneView('planPipeHeading');
  // The squish velocity against crank angle, where the head has a band.
  private readonly squish = document.createElement('figure');
  // The change F9 would apply: hidden while there is none.
  private readonly preview = new PaneView('planPreviewHeading');
  private readonly compareInput = document.createElement('input');
  private readonly reference = new ReferenceView(() => this.showReference());
  // On a phone: every column, or the key figures only (the default).
  private readonly allColumns = document.createElement('label');
  private readonly allColumnsBox = document.createElement('input');
  private readonly diagrams = new DiagramsView((x) => this.core.areaReadOut(x, this.host.separator(), this.language));
  private readonly map: MapView;
  private readonly heading = document.createElement('h1');
  private readonly fileInput = document.createElement('input');
  private readonly message = document.createElement('p');
  private fileName = '';

  constructor(private readonly core: Core, private readonly host: PlanHost) {
    this.element.id = 'plan';
    this.element.className = 'page plan';
    core.useGermanTexts(germanTexts());
    this.document_ = new PlanDocument(core, host.separator, host.language);
    this.message.id = 'planMessage';
    this.message.className = 'message';
    this.message.setAttribute('role', 'alert');
    this.table = new PortTable(this.document_, {
      header: (column) => column.header,
      cellText: (row, column) => this.document_.state.cells[row]?.[column] ?? '',
      commit: (row, column, typed) => this.document_.edit(this.document_.state.columns[column].key, row, typed),
      refused: (message) => this.say(message),
      label: '',
      rowChosen: () => this.showPreview(),
    });
    this.fields = new PlanFields({
      commit: (key, text) => this.document_.edit(key, undefined, text),
      refused: (message) => this.say(message),
      messageId: this.message.id,
    });
    const setupHost = {
      commit: (key: string, text: string) => this.document_.edit(key, undefined, text),
      refused: (message: string | undefined) => this.say(message),
      messageId: this.message.id,
    };
    this.headFields = new PlanFields(setupHost);
    this.pipeFields = new PlanFields(setupHost);
    this.partsHeading.id = 'planPartsHeading';
    this.map = new MapView({
      svg: (drag) => this.core.planMap(drag, this.host.separator(), this.language),
      hit: (x, y) => this.core.mapHit(x, y),
      select: (row) => this.table.select(row),
      drop: (drag) => this.say(this.document_.dropOnMap(drag)),
    });
    // What each command does here; its words and keys are the core's, as
    // the window's menus have them.
    const runs: Record<string, () => void> = {
      open: () => this.fileInput.click(),
      save: () => this.save(),
      example: () => this.openText(exampleProfile, exampleName),
      undo: () => this.document_.undo(),
      redo: () => this.document_.undo(true),
      add: () => this.changePorts('add'),
      duplicate: () => this.changePorts('duplicate'),
      remove: () => this.changePorts('remove'),
      up: () => this.changePorts('up'),
      down: () => this.changePorts('down'),
      baseline: () => {
        const refused = this.document_.setBaseline({ op: 'current' });
        this.say(refused ?? this.word('baselineSet'), !refused);
      },
      compare: () => this.compareInput.click(),
      'clear-baseline': () => this.say(this.document_.setBaseline({ op: 'clear' })),
      apply: () => this.applyPreview(),
      'length-unit': () => this.say(this.document_.setLengthUnit(this.document_.state.lengthUnit === 'in' ? 'mm' : 'in')),
      notes: () => void this.editNotes(),
      'print-sheet': () => this.print('sheet'),
      'print-map': () => this.print('map'),
      csv: () => this.exportCsv(),
      'circle-svg': () => this.exportSvg('timing'),
      'curve-svg': () => this.exportSvg('area'),
      'map-svg': () => this.exportMap(),
      'wheel-svg': () => this.exportWheel(),
      'cones-svg': () => this.exportCones(),
    };
    const steps: Record<string, () => string | null> = { undo: () => this.document_.state.undo, redo: () => this.document_.state.redo };
    const label = (id: string) => () => {
      // The unit's command names the unit it changes to.
      const c = this.command(id === 'length-unit' ? (this.document_.state.lengthUnit === 'in' ? 'lengths-mm' : 'lengths-in') : id);
      const step = steps[id]?.();
      if (step && c.labelWithStep) return fill(c.labelWithStep, step);
      // The page exports its drawings as SVG; the window asks for the file's kind.
      return id.endsWith('-svg') ? `${c.label.replace('…', '')} ${say(this.language, 'exportSvg')}` : c.label;
    };
    this.commands = Object.entries(runs).map(([id, run]) => {
      const c = this.command(id === 'length-unit' ? 'lengths-mm' : id);
      return { id, label: label(id), keys: c.keys || undefined, whileTyping: c.overTextFields, run };
    });
    this.toolbar = new Toolbar(this.commands);
    this.fileInput.type = 'file';
    this.fileInput.accept = '.json,application/json';
    this.fileInput.hidden = true;
    this.fileInput.addEventListener('change', () => void this.openChosenFile());
    this.allColumns.className = 'all-columns';
    this.allColumnsBox.type = 'checkbox';
    this.allColumnsBox.id = 'planAllColumns';
    this.allColumnsBox.addEventListener('change', () => {
      this.element.classList.toggle('showing-all', this.allColumnsBox.checked);
    });
    this.allColumns.append(this.allColumnsBox, document.createTextNode(''));
    this.squish.className = 'diagram squish';
    this.squish.hidden = true;
    this.compareInput.type = 'file';
    this.compareInput.accept = '.json,application/json';
    this.compareInput.hidden = true;
    this.compareInput.addEventListener('change', () => void this.compareWithChosenFile());
    this.element.append(this.heading, this.toolbar.element, this.fileInput, this.fields.element, this.message,
      this.compareInput, this.allColumns, this.table.element, this.preview.heading, this.preview.list, this.totals.heading, this.totals.list, this.comparison.heading,
      this.comparison.list, this.notes.heading, this.notes.list, this.diagrams.heading, this.diagrams.element,
      this.map.heading, this.map.element, this.reference.heading, this.reference.element, this.partsHeading,
      this.headFields.element, this.headFigures.heading, this.headFigures.list, this.squish, this.pipeFields.element,
      this.pipeFigures.heading, this.pipeFigures.list);
    // The plan's keys work wherever the focus is while the plan is shown.
    document.addEventListener('keydown', (event) => {
      if (!this.element.hidden) this.shortcut(event);
    });
    this.document_.onChange((rows) => this.changed(rows));
    this.reopen();
  }

  // The page's language or separator changed: the plan is said anew.
  languageChanged(): void {
    this.document_.refresh();
  }

  separatorChanged(): void {
    this.document_.refresh();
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
    this.fileName = exampleName;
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

  // The core's command of that id, in the page's language.
  private command(id: string): PlanCommand {
    if (this.commandWords?.language !== this.language) {
      this.commandWords = { language: this.language, byId: new Map(this.core.planCommands(this.language).map((c) => [c.id, c])) };
    }
    const found = this.commandWords.byId.get(id);
    if (!found) throw new Error(`no command ${id}`);
    return found;
  }

  // The words the window shows too, by their name in the core's table.
  private word(key: string): string {
    if (this.shownWords?.language !== this.language) {
      this.shownWords = { language: this.language, byKey: this.core.planWords(this.language) };
    }
    const found = this.shownWords.byKey[key];
    if (found === undefined) throw new Error(`no word ${key}`);
    return found;
  }

  private changed(rows: RowChange): void {
    const state = this.document_.state;
    this.heading.textContent = this.word('portPlan');
    this.toolbar.writeTexts(this.word('editMenu'));
    this.toolbar.enableAsTheCoreSays(this.core.planCommandsEnabled(this.selectedRow()));
    this.fields.show(state.fields, say(this.language, 'engine'));
    this.table.update(rows);
    this.totals.show(state.panes.totals);
    this.comparison.show(state.panes.comparison);
    this.showPreview();
    this.showReference();
    (this.allColumns.lastChild as Text).textContent = ` ${say(this.language, 'allColumns')}`;
    const notes = String(state.profile.notes ?? '');
    this.notes.show(this.word('notes'), notes ? notes.split('\n') : []);
    this.notes.heading.hidden = this.notes.list.hidden = notes === '';
    this.diagrams.show(this.word('diagrams'), (kind) => this.diagramText(kind));
    this.map.show(this.word('portMap'), this.word('portMapHint'));
    this.showEngineParts();
    document.title = `${state.profile.name || this.word('untitled')}${state.modified ? ' *' : ''} – portcalc`;
    this.keep();
  }

  // The core's setup fields and figures, in the window's words.
  private showEngineParts(): void {
    const state = this.document_.state;
    this.partsHeading.textContent = this.word('headAndPipe');
    this.headFields.show(state.setupFields.filter((f) => !f.pipe), this.word('head'));
    this.pipeFields.show(state.setupFields.filter((f) => f.pipe),
      this.word('tunedPipeHalfAngles'));
    this.headFigures.show(state.panes.head);
    const squish = this.core.planSquish(this.host.separator(), this.language);
    this.squish.hidden = squish === '';
    this.squish.replaceChildren(...(squish === ''
      ? []
      : [document.importNode(new DOMParser().parseFromString(squish, 'image/svg+xml').documentElement, true)]));
    this.pipeFigures.show(state.panes.pipe);
  }

  private diagramText(kind: DiagramKind): string {
    return this.core.planDiagram(kind, this.host.separator(), this.language);
  }

  // A refusal, or with `done` a step that worked: only a refusal is red.
  private say(message: string | undefined, done = false): void {
    this.message.textContent = message ?? '';
    this.message.classList.toggle('done', done);
  }

  private changePorts(command: PortsCommand): void {
    const row = this.table.currentRow;
    this.say(this.document_.ports(command, row < 0 ? undefined : row));
    this.table.focus();
  }

  private shortcut(event: KeyboardEvent): void {
    if (document.querySelector('dialog[open]')) return;
    const typing = (event.target as HTMLElement).matches('input, select');
    const command = commandFor(this.commands, event, typing);
    if (command) {
      event.preventDefault();
      command.run();
    }
  }

  private async openChosenFile(): Promise<void> {
    await this.takeChosenFile(this.fileInput, this.command('open').label, (text, name) => this.openText(text, name));
  }

  private async compareWithChosenFile(): Promise<void> {
    await this.takeChosenFile(this.compareInput, this.command('compare').label,
      (text, name) => this.document_.setBaseline({ op: 'file', profile: text, name }));
  }

  // The file chosen in `input`, read as UTF-8 and handed to `take`; a box
  // captioned by the command says why where it is too large, no UTF-8, or
  // refused.
  private async takeChosenFile(input: HTMLInputElement, command: string,
    take: (text: string, name: string) => string | undefined): Promise<void> {
    const file = input.files?.[0];
    input.value = '';
    if (!file) return;
    const failed = (why: string) =>
      showBox({ caption: command.replace('…', ''), text: fill(say(this.language, 'notOpened'), file.name, why), icon: 'stop' });
    if (file.size > maxProfileBytes) {
      await failed(`${file.size} bytes`);
      return;
    }
    const read = utf8Text(new Uint8Array(await file.arrayBuffer()));
    if ('badByte' in read) {
      await failed(fill(say(this.language, 'notUtf8'), read.badByte));
      return;
    }
    const refusal = take(read.text, file.name);
    if (refusal) await failed(refusal);
  }

  // A message when the text is no profile; the plan on screen stays.
  private openText(text: string, fileName: string): string | undefined {
    const refusal = this.document_.open(text);
    if (refusal) return refusal;
    this.fileName = fileName;
    this.keep();
    this.say(fill(this.word('opened'), fileName), true);
    this.table.focus();
    return undefined;
  }

  private showReference(): void {
    this.reference.show(this.word('referenceFigures'), say(this.language, 'staUnit'),
      this.core.planReference(this.reference.chosenUnit, this.host.separator(), this.language));
  }

  private selectedRow(): number | undefined {
    const row = this.table.currentRow;
    return row < 0 ? undefined : row;
  }

  private showPreview(): void {
    const preview = this.document_.preview(this.selectedRow());
    // The page keeps no empty preview in view: its words say how to get one.
    this.preview.show(preview ? preview.pane : { heading: '', whenEmpty: '', blocks: [] });
    this.toolbar.enableAsTheCoreSays(this.core.planCommandsEnabled(this.selectedRow()));
  }

  private applyPreview(): void {
    const preview = this.document_.preview(this.selectedRow());
    if (!preview) {
      this.say(this.word('nothingToApply'));
      return;
    }
    this.say(this.document_.applyPreview(this.selectedRow()) ?? fill(this.word('done'), preview.step));
  }

  private async editNotes(): Promise<void> {
    const edited = await editText({
      caption: this.word('notes'),
      text: String(this.document_.state.profile.notes ?? ''),
      ok: 'OK',
      cancel: say(this.language, 'cancel'),
    });
    if (edited !== null) this.say(this.document_.setNotes(edited));
  }

  // The browser prints: the shop sheet the window prints, laid out by the
  // core, or the port map alone at 1:1 (printed at 100 %, its 100 mm bar
  // measures 100 mm) on the sheets the core cuts it into, each of a size
  // A4 and Letter both hold.
  private print(what: 'sheet' | 'map'): void {
    // A print whose dialog never said it was done leaves its sheets behind.
    document.querySelectorAll('.print-sheets').forEach((old) => old.remove());
    const sheets = document.createElement('div');
    sheets.className = 'print-sheets';
    if (what === 'map') {
      const map = this.core.planMapPrint(this.host.separator(), this.language);
      if (map.svg === undefined || map.sheets === undefined) {
        this.say(map.said);
        return;
      }
      sheets.append(...printSheets(map.svg, map.sheets));
    } else {
      const sheet = this.core.planShopSheet(this.host.separator(), this.language, isoDate(new Date()));
      sheets.classList.add('shop-sheet');
      // Through the style object model: the page's policy allows no style
      // element written at run time.
      const foot = new CSSStyleSheet();
      foot.replaceSync(sheetFootCss(sheet.footer, sheet.footerName));
      document.adoptedStyleSheets = [...document.adoptedStyleSheets.filter((s) => !footSheets.has(s)), foot];
      footSheets.add(foot);
      sheets.append(...sheet.blocks.map(blockElement));
    }
    document.body.append(sheets);
    document.body.dataset.print = what;
    window.addEventListener('afterprint', () => {
      delete document.body.dataset.print;
      sheets.remove();
    }, { once: true });
    window.print();
  }

  private save(): void {
    download(this.fileName || `${this.baseName()}.portplan.json`, this.document_.savedText(), 'application/json');
    this.document_.markSaved();
  }

  private exportCsv(): void {
    download(`${this.baseName()}.csv`, this.document_.csv(), 'text/csv');
  }

  private exportSvg(kind: DiagramKind): void {
    download(`${this.baseName()}-${kind}.svg`, this.diagramText(kind), 'image/svg+xml');
  }

  private exportMap(): void {
    download(`${this.baseName()}-map.svg`, this.core.planMap(null, this.host.separator(), this.language), 'image/svg+xml');
  }

  private exportWheel(): void {
    download(`${this.baseName()}-wheel.svg`, this.core.planWheel(this.host.separator(), this.language), 'image/svg+xml');
  }

  private exportCones(): void {
    const cones = this.core.planCones(this.host.separator(), this.language);
    if (cones.svg === undefined) {
      this.say(cones.said);
      return;
    }
    download(`${this.baseName()}-cones.svg`, cones.svg, 'image/svg+xml');
  }

  private baseName(): string {
    return fileNameOf(String(this.document_.state.profile.name ?? ''), 'plan');
  }
}

// Each sheet a window onto the map: its part, at its size in mm, under its
// caption; the frame (drawn only where there are several) is where to cut.
function printSheets(svgText: string, sheets: PrintSheet[]): HTMLElement[] {
  const map = new DOMParser().parseFromString(svgText, 'image/svg+xml').documentElement;
  return sheets.map((sheet) => {
    const page = document.createElement('section');
    page.className = sheets.length > 1 ? 'print-sheet joined' : 'print-sheet';
    const caption = document.createElement('p');
    caption.textContent = sheet.caption;
    const part = document.importNode(map, true) as unknown as SVGSVGElement;
    part.setAttribute('viewBox', `${sheet.x} ${sheet.y} ${sheet.width} ${sheet.height}`);
    part.setAttribute('width', `${sheet.width}mm`);
    part.setAttribute('height', `${sheet.height}mm`);
    page.append(caption, part);
    return page;
  });
}

// Today as the sheet dates it, in the user's own time zone: 2026-12-18.
function isoDate(day: Date): string {
  const two = (n: number) => String(n).padStart(2, '0');
  return `${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}`;
}

// A block of the core's shop sheet as the page sets it. Every text is set
// as text: a name from a file never becomes markup.
// The feet of sheets printed before, taken out when the next is printed.
const footSheets = new WeakSet<CSSStyleSheet>();

// Every page's foot, as the window prints it: the plan's name, the page and
// the pages, from the core's words ("%1 — page %2 of %3"), numbered by the
// browser as it breaks the pages.
function sheetFootCss(template: string, name: string): string {
  const content = template
    .split(/(%[123])/)
    .filter((part) => part !== '')
    .map((part) => (part === '%1' ? cssString(name) : part === '%2' ? 'counter(page)' : part === '%3' ? 'counter(pages)' : cssString(part)))
    .join(' ');
  return `@page shop-sheet { @bottom-center { content: ${content}; font: 7.5pt sans-serif; } }`;
}

// A CSS string of any text: a name from a file is words, never CSS.
function cssString(text: string): string {
  const escaped = Array.from(text, (c) => (/[\p{L}\p{N} .,()–—-]/u.test(c) ? c : `\\${c.codePointAt(0)!.toString(16)} `));
  return `"${escaped.join('')}"`;
}

function blockElement(block: SheetBlock): HTMLElement {
  switch (block.type) {
    case 'paragraph': {
      const tag = block.style === 'title' ? 'h1' : block.style === 'heading' ? 'h2' : 'p';
      const element = document.createElement(tag);
      if (block.style === 'strong') element.className = 'strong';
      element.textContent = block.text;
      return element;
    }
    case 'table': {
      const table = document.createElement('table');
      block.rows.forEach((row, r) => {
        const line = (r === 0 ? table.createTHead() : table.tBodies[0] ?? table.createTBody()).insertRow();
        row.forEach((text, c) => {
          const cell = document.createElement(r === 0 ? 'th' : 'td');
          cell.textContent = text;
          if (c >= block.leftAligned && c + 1 < row.length) cell.className = 'figure';
          line.append(cell);
        });
      });
      return table;
    }
    case 'figure': {
      const figure = document.createElement('figure');
      const svg = new DOMParser().parseFromString(block.svg, 'image/svg+xml').documentElement;
      svg.setAttribute('width', `${block.widthMm}mm`);
      svg.setAttribute('height', `${block.heightMm}mm`);
      figure.append(document.importNode(svg, true));
      return figure;
    }
    case 'break': {
      const page = document.createElement('div');
      page.className = 'page-break';
      return page;
    }
  }
}
