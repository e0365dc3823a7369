// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact core, compiled to WebAssembly: every figure the page shows
// comes from here, the same code as the desktop's.
import load, { type CoreModule } from 'portcalc-core';
import type { Separator } from './i18n';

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
  header: string;
  decimals: number;
  editable: boolean;
  definition: string;
}

export interface Sentence {
  text: string;
  arguments: string[];
}

export interface Problem {
  path: string;
  key: string;
  rule: string;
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
  kind: 'exhaust' | 'transfer';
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
  blowdown: { deg: number; ms: number; angle_area_mm2deg: number; sta_s_per_m: number } | null;
  deck_with_gasket_mm?: number;
}

export type Evaluation =
  | {
      ok: true;
      profile: Profile;
      figures: Figures;
      columns: Column[];
      cells: string[][];
      totals: Sentence[];
      curve: [number, number, number][];
      blowdown_from_deg?: number;
      blowdown_to_deg?: number;
    }
  | { ok: false; problem: Problem; error?: undefined }
  | { ok: false; error: string; problem?: undefined };

// A lone surrogate (half of a pasted emoji) has no UTF-8: it reaches the
// core as U+FFFD, as any other text the core cannot read would.
export function wellFormed(text: string): string {
  return text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');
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

  windowTexts(english: boolean, edge: boolean, separator: Separator): WindowTexts {
    return JSON.parse(this.module.windowTexts(english, edge, separator)) as WindowTexts;
  }

  evaluatePlan(profileText: string, separator: Separator, curveSteps = 360): Evaluation {
    return JSON.parse(this.module.evaluatePlan(wellFormed(profileText), separator, curveSteps)) as Evaluation;
  }

  // The number as the calculator's fields read it, or undefined.
  readNumber(text: string, separator: Separator): number | undefined {
    const answer = JSON.parse(this.module.readNumber(wellFormed(text), separator)) as { ok: boolean; value?: number };
    return answer.ok ? answer.value : undefined;
  }

  // A figure as the desktop writes it in diagrams and tables.
  fixed(value: number, decimals: number, separator: Separator): string {
    return this.module.fixedText(value, decimals, separator);
  }

  // A port name the plan does not have yet, by the desktop's rule.
  uniquePortName(profileText: string, base: string): string {
    return this.module.uniquePortName(wellFormed(profileText), wellFormed(base));
  }

  savedProfile(profileText: string): string {
    return this.module.savedProfile(wellFormed(profileText));
  }

  planCsv(profileText: string, separator: Separator): string {
    return this.module.planCsv(wellFormed(profileText), separator);
  }
}
