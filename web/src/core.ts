// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact core, compiled to WebAssembly: every figure the page shows
// comes from here, the same code as the desktop's.
import load, { type CoreModule } from 'portcalc-core';
import type { Language, Separator } from './i18n';

export interface Box {
  caption: string;
  text: string;
}

export interface CalculationRequest {
  stroke: string;
  rod: string;
  third: string;
  squish: string;
  squishIncluded: boolean;
  english: boolean;
  edge: boolean;
  separator: Separator;
}

export interface CalculationOutcome {
  reports?: string[];
  result?: string;
  warning?: Box;
  error?: { text: string };
  squish?: string;
}

export interface PlacedCaption {
  caption: string;
  left: number;
}

export interface WindowTexts {
  hub: PlacedCaption;
  pleul: PlacedCaption;
  squish: PlacedCaption;
  group: string;
  yes: string;
  no: string;
  calculate: string;
  clear: string;
  close: string;
  top: PlacedCaption;
  x: PlacedCaption;
  y: PlacedCaption;
  direction: { top: string; x: PlacedCaption; y: string };
  helpGerman: Box;
  helpEnglish: Box;
}

export interface Column {
  key: string;
  header: string;      // in the page's language
  definition: string;  // in the page's language
  decimals: number;
  editable: boolean;
  numeric: boolean;  // read as a number: a phone offers its decimal keyboard
  keyFigure: boolean;  // shown first on a narrow screen
}

// A field of the plan itself: its name and the engine.
export interface PlanField {
  key: string;
  label: string;
  unit: string;
  definition: string;
  numeric: boolean;
  text: string;
}

// A field of the head's or the pipe's setup.
export interface SetupField extends PlanField {
  pipe: boolean;
}

// A block of a pane: a paragraph, or a table whose first row is its header.
export type PaneBlock =
  | { type: 'paragraph'; style: string; text: string }
  | { type: 'table'; rows: string[][]; leftAligned: number };

// What a pane beside the table says, in the core's words: the page only
// sets it. No blocks: nothing to show, or `whenEmpty` where it stays in view.
export interface Pane {
  heading: string;
  whenEmpty: string;
  blocks: PaneBlock[];
}

// The rule a plan breaks, by the name the core's one list of rules gives it
// ("LengthRange"); the page says the problem's `text` and branches on none.
export type Rule = string;

export interface PrintSheet {
  x: number;
  y: number;
  width: number;
  height: number;
  caption: string;
}

// A block of the shop sheet, as the core lays it out; figures sized in mm.
export type SheetBlock =
  | { type: 'paragraph'; style: 'title' | 'heading' | 'plain' | 'strong'; text: string }
  | { type: 'table'; rows: string[][]; leftAligned: number }
  | { type: 'figure'; title: string; widthMm: number; heightMm: number; svg: string }
  | { type: 'break' };

// A command as the window's menu names it (the core's table).
export interface PlanCommand {
  id: string;
  label: string;
  labelWithStep: string | null; // "Undo %1"
  keys: string;                 // as aria-keyshortcuts writes them; empty: none
  overTextFields: boolean;
}

export interface ShopSheet {
  title: string;
  footer: string; // %1 the name, %2 the page, %3 the pages
  footerName: string;
  blocks: SheetBlock[];
}

export interface MapPrint {
  svg?: string;
  sheets?: PrintSheet[];
  said?: string;
}

export interface Problem {
  path: string;
  key: string;
  rule: Rule;
  low: number;
  high: number;
  name: string;
  text: string;
  port: number | null;
  otherPort: number | null;
}

export type Profile = Record<string, unknown> & {
  name?: string;
  engine: Record<string, number>;
  ports: Record<string, unknown>[];
};

export interface PortFigures {
  name: string;
  kind: 'exhaust' | 'transfer' | 'inlet';
  opens_deg: number;
  closes_deg: number;
  [key: string]: number | string;
}

export interface Figures {
  name: string;
  swept_volume_cm3: number;
  ports: PortFigures[];
  exhaust: { sta_s_per_m: number };
  transfer: { sta_s_per_m: number };
  inlet?: { sta_s_per_m: number };
  blowdown: { deg: number; ms: number; angle_area_mm2deg: number; sta_s_per_m: number } | null;
  deck_with_gasket_mm?: number;
}

export interface PlanState {
  profile: Profile;
  figures: Figures;
  columns: Column[];
  cells: string[][];
  fields: PlanField[];
  setupFields: SetupField[];
  // Against the baseline: the engine's changes, the totals, the bench work.
  panes: { totals: Pane; comparison: Pane; head: Pane; pipe: Pane };
  baseline: string | null;  // the baseline's name; null without one
  undo: string | null;
  redo: string | null;
  modified: boolean;
  lengthUnit: LengthUnit;  // every length typed and shown; the profile keeps mm
}

export type LengthUnit = 'mm' | 'in';

// What happened to the rows, so the table follows row by row.
export interface RowChange {
  kind: 'values' | 'insert' | 'remove' | 'move';
  row: number;
  to: number;
  changedRows: number[];
}

export type Opened = { ok: true } | { ok: false; error: string } | { ok: false; said: string; problem: Problem };

export type Edited = { ok: true; changed: boolean; rows?: RowChange } | { ok: false; said: string; problem?: Problem };

// A change before it is made: its step, and what to do at the bench with
// the totals before → after.
export interface Preview {
  step: string;
  pane: Pane;
}

// The plan against Jennings' bands, as the window shows it.
export interface ReferenceTable {
  title: string[];
  header: string[];
  rows: string[][];
  unmatched: string[];
  notes: string[];
}

export type StaUnit = 's/m' | 's-cm2/cm3';

export type PortsCommand = 'add' | 'duplicate' | 'remove' | 'up' | 'down';

export type DiagramKind = 'timing' | 'area';

// A window of the port map: its port's row, and whether it is the second of a pair.
export interface MapWindow {
  port: number;
  mirrored: boolean;
}

// A window dragged along the wall, in mm.
export interface MapDrag extends MapWindow {
  across_mm: number;
}

// A lone surrogate (half of a pasted emoji) has no UTF-8: it reaches the
// core as U+FFFD, as any other text the core cannot read would.
export function wellFormed(text: string): string {
  return text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
}

// Where the calculator's controls stand (pixels of their parent) and what
// its menus hold, as the window's form has them.
export interface ControlBox {
  left: number;
  top: number;
  width: number;
  height: number;
}
export interface WindowLayout {
  boxes: Record<string, ControlBox>;
  menu: { name: string; parent: string | null; caption: string }[];
}

export class Core {
  private constructor(private readonly module: CoreModule) {}

  static async load(): Promise<Core> {
    return new Core(await load());
  }

  calculate(request: CalculationRequest): CalculationOutcome {
    const texts = { stroke: request.stroke, rod: request.rod, third: request.third, squish: request.squish };
    const sent = { ...request, ...Object.fromEntries(Object.entries(texts).map(([k, v]) => [k, wellFormed(v)])) };
    return JSON.parse(this.module.calculate(JSON.stringify(sent))) as CalculationOutcome;
  }

  windowLayout(): WindowLayout {
    return JSON.parse(this.module.windowLayout()) as WindowLayout;
  }

  windowTexts(english: boolean, edge: boolean, separator: Separator): WindowTexts {
    return JSON.parse(this.module.windowTexts(english, edge, separator)) as WindowTexts;
  }

  // A figure as the desktop writes it in diagrams and tables.
  fixed(value: number, decimals: number, separator: Separator): string {
    return this.module.fixedText(value, decimals, separator);
  }

  // The German of the window's translation file, for the plan's texts.
  useGermanTexts(catalogue: ReadonlyMap<string, string>): void {
    this.module.useGermanTexts(JSON.stringify(Object.fromEntries(catalogue)));
  }

  // The plan: one session of the core, as the desktop window holds one.
  openPlan(profileText: string, language: Language): Opened {
    return JSON.parse(this.module.openPlan(wellFormed(profileText), language)) as Opened;
  }

  planState(separator: Separator, language: Language): PlanState {
    return JSON.parse(this.module.planState(separator, language)) as PlanState;
  }

  editPlan(request: { field: string; port: boolean; row?: number; text: string; separator: Separator; language: Language }): Edited {
    return JSON.parse(this.module.editPlan(JSON.stringify({ ...request, text: wellFormed(request.text) }))) as Edited;
  }

  changePorts(op: PortsCommand, row: number | undefined, language: Language): Edited {
    return JSON.parse(this.module.changePorts(JSON.stringify({ op, row, language }))) as Edited;
  }

  undoPlan(redo: boolean): { changed: boolean; rows?: RowChange } {
    return JSON.parse(this.module.undoPlan(redo)) as { changed: boolean; rows?: RowChange };
  }

  planProfileText(): string {
    return this.module.planProfileText();
  }

  markPlanSaved(): void {
    this.module.markPlanSaved();
  }

  planCsv(separator: Separator): string {
    return this.module.planCsv(separator);
  }

  // The crank angle and the areas at `x` of the area diagram (its own units).
  areaReadOut(x: number, separator: Separator, language: Language): string {
    return this.module.areaReadOut(x, separator, language);
  }

  // The port map at 1:1 (its units are mm); while a window is dragged, with
  // the port where the drag has it.
  planMap(drag: MapDrag | null, separator: Separator, language: Language): string {
    return this.module.planMap(drag ? JSON.stringify(drag) : '', separator, language);
  }

  // The port map as printed at 1:1 on A4 or Letter: the map and the part of
  // it each sheet holds, or why it is too large to print.
  planMapPrint(separator: Separator, language: Language): MapPrint {
    return JSON.parse(this.module.planMapPrint(separator, language)) as MapPrint;
  }

  planCommands(language: Language): PlanCommand[] {
    return JSON.parse(this.module.planCommands(language)) as PlanCommand[];
  }

  // Whether each command has anything to do, the port at `row` selected.
  planCommandsEnabled(row: number | undefined): Record<string, boolean> {
    return JSON.parse(this.module.planCommandsEnabled(JSON.stringify({ row }))) as Record<string, boolean>;
  }

  planWords(language: Language): Record<string, string> {
    return JSON.parse(this.module.planWords(language)) as Record<string, string>;
  }

  // The shop sheet the window prints, dated `date` (ISO), as blocks.
  planShopSheet(separator: Separator, language: Language, date: string): ShopSheet {
    return JSON.parse(this.module.planShopSheet(separator, language, date)) as ShopSheet;
  }

  // The degree wheel at 1:1, 200 mm across (its units are mm).
  planWheel(separator: Separator, language: Language): string {
    return this.module.planWheel(separator, language);
  }

  // The pipe's cones flat at 1:1, or why the plan has none.
  planCones(separator: Separator, language: Language): { svg?: string; said?: string } {
    return JSON.parse(this.module.planCones(separator, language)) as { svg?: string; said?: string };
  }

  // The squish velocity against crank angle as SVG, or '' where the head has no band.
  planSquish(separator: Separator, language: Language): string {
    return this.module.planSquish(separator, language);
  }

  // The window at a point of the map (mm from its top left), if any.
  mapHit(x: number, y: number): MapWindow | null {
    return JSON.parse(this.module.mapHit(x, y)) as MapWindow | null;
  }

  dropOnMap(drag: MapDrag, language: Language): Edited {
    return JSON.parse(this.module.dropOnMap(JSON.stringify({ ...drag, language }))) as Edited;
  }

  // The plan as it is now ('current'), another profile ('file') or nothing
  // ('clear') as the baseline changes are shown against; one step.
  setPlanBaseline(request: { op: 'current' | 'clear' } | { op: 'file'; profile: string; name: string }, language: Language): Edited {
    const sent = request.op === 'file' ? { ...request, profile: wellFormed(request.profile) } : request;
    return JSON.parse(this.module.setPlanBaseline(JSON.stringify({ ...sent, language }))) as Edited;
  }

  setPlanNotes(text: string, language: Language): Edited {
    return JSON.parse(this.module.setPlanNotes(JSON.stringify({ text: wellFormed(text), language }))) as Edited;
  }

  setPlanLengthUnit(unit: LengthUnit, language: Language): Edited {
    return JSON.parse(this.module.setPlanLengthUnit(JSON.stringify({ unit, language }))) as Edited;
  }

  // The change F9 applies with `row` selected, or null where there is none.
  planPreview(row: number | undefined, separator: Separator, language: Language): Preview | null {
    return JSON.parse(this.module.planPreview(JSON.stringify({ row, separator, language }))) as Preview | null;
  }

  applyPlanPreview(row: number | undefined, separator: Separator, language: Language): Edited {
    return JSON.parse(this.module.applyPlanPreview(JSON.stringify({ row, separator, language }))) as Edited;
  }

  planReference(unit: StaUnit, separator: Separator, language: Language): ReferenceTable {
    return JSON.parse(this.module.planReference(JSON.stringify({ unit, separator, language }))) as ReferenceTable;
  }

  // The plan's diagram as the desktop and the command line write it.
  planDiagram(kind: DiagramKind, separator: Separator, language: Language): string {
    return this.module.planDiagram(kind, separator, language);
  }
}
