// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan being edited: a profile, its figures from the core, and the
// undo history. Every change goes through change(); the core checks it
// against the same rules as a profile file, and a refused change leaves
// everything as it was.
import type { Core, Evaluation, Problem, Profile } from '../core';
import type { Separator } from '../i18n';

type Evaluated = Extract<Evaluation, { ok: true }>;

// What happened to the rows, so the table follows row by row.
export type RowChange =
  | { kind: 'values' }
  | { kind: 'insert'; row: number }
  | { kind: 'remove'; row: number }
  | { kind: 'move'; row: number; to: number };

interface Step {
  label: string;
  before: string;
  after: string;
  rows: RowChange;
}

export type Refusal = { problem: Problem } | { error: string };

function refusalOf(answer: Exclude<Evaluation, { ok: true }>): Refusal {
  return answer.problem ? { problem: answer.problem } : { error: answer.error };
}

function inverse(rows: RowChange): RowChange {
  switch (rows.kind) {
    case 'insert': return { kind: 'remove', row: rows.row };
    case 'remove': return { kind: 'insert', row: rows.row };
    case 'move': return { kind: 'move', row: rows.to, to: rows.row };
    default: return rows;
  }
}

export class PlanDocument {
  private text = '';
  private current!: Evaluated;
  private readonly undoSteps: Step[] = [];
  private readonly redoSteps: Step[] = [];
  private saved = '';
  private readonly listeners: ((rows: RowChange) => void)[] = [];

  constructor(private readonly core: Core, private separator: () => Separator) {}

  get evaluation(): Evaluated {
    return this.current;
  }

  get profile(): Profile {
    return this.current.profile;
  }

  get modified(): boolean {
    return this.text !== this.saved;
  }

  onChange(listener: (rows: RowChange) => void): void {
    this.listeners.push(listener);
  }

  // A whole profile in place of the current one (a file opened): not an
  // edit, so the history starts again.
  open(profileText: string): Refusal | undefined {
    const answer = this.core.evaluatePlan(profileText, this.separator());
    if (!answer.ok) return refusalOf(answer);
    this.current = answer;
    this.text = JSON.stringify(answer.profile);
    this.saved = this.text;
    this.undoSteps.length = 0;
    this.redoSteps.length = 0;
    this.announce({ kind: 'values' });
    return undefined;
  }

  change(next: Profile, label: string, rows: RowChange = { kind: 'values' }): Refusal | undefined {
    const text = JSON.stringify(next);
    if (text === this.text) return undefined;
    const answer = this.core.evaluatePlan(text, this.separator());
    if (!answer.ok) return refusalOf(answer);
    this.undoSteps.push({ label, before: this.text, after: JSON.stringify(answer.profile), rows });
    this.redoSteps.length = 0;
    this.take(answer, rows);
    return undefined;
  }

  // The separator changed: the same plan, its cells written anew.
  refresh(): void {
    this.take(this.core.evaluatePlan(this.text, this.separator()) as Evaluated, { kind: 'values' });
  }

  undoLabel(): string | undefined {
    return this.undoSteps.at(-1)?.label;
  }

  redoLabel(): string | undefined {
    return this.redoSteps.at(-1)?.label;
  }

  undo(): void {
    const step = this.undoSteps.pop();
    if (!step) return;
    this.redoSteps.push(step);
    this.take(this.core.evaluatePlan(step.before, this.separator()) as Evaluated, inverse(step.rows));
  }

  redo(): void {
    const step = this.redoSteps.pop();
    if (!step) return;
    this.undoSteps.push(step);
    this.take(this.core.evaluatePlan(step.after, this.separator()) as Evaluated, step.rows);
  }

  // The profile as the desktop saves it.
  savedText(): string {
    return this.core.savedProfile(this.text);
  }

  markSaved(): void {
    this.saved = this.text;
    this.announce({ kind: 'values' });
  }

  uniquePortName(base: string): string {
    return this.core.uniquePortName(this.text, base);
  }

  csv(): string {
    return this.core.planCsv(this.text, this.separator());
  }

  // A copy to change and hand to change().
  draft(): Profile {
    return JSON.parse(this.text) as Profile;
  }

  private take(answer: Evaluated, rows: RowChange): void {
    this.current = answer;
    this.text = JSON.stringify(answer.profile);
    this.announce(rows);
  }

  private announce(rows: RowChange): void {
    for (const listener of this.listeners) listener(rows);
  }
}
