// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan being edited, as the core's plan session holds it: the page
// sends what the user typed or chose and shows what the core answers. The
// rules, the words, the figures and the undo history are the core's.
import type { Core, Edited, LengthUnit, MapDrag, PlanState, PortsCommand, RowChange } from '../core';
import type { Language, Separator } from '../i18n';

const noRows: RowChange = { kind: 'values', row: 0, to: 0, changedRows: [] };

export class PlanDocument {
  private current!: PlanState;
  private readonly listeners: ((rows: RowChange) => void)[] = [];

  constructor(
    private readonly core: Core,
    private readonly separator: () => Separator,
    private readonly language: () => Language,
  ) {}

  get state(): PlanState {
    return this.current;
  }

  onChange(listener: (rows: RowChange) => void): void {
    this.listeners.push(listener);
  }

  // A whole profile in place of the current one (a file opened): not an
  // edit, so the history starts again. Why not, when the text is refused.
  open(profileText: string): string | undefined {
    const answer = this.core.openPlan(profileText, this.language());
    if (!answer.ok) return 'said' in answer ? answer.said : answer.error;
    this.refresh();
    return undefined;
  }

  // What was typed into a field: the plan's (`row` undefined) or a port's.
  edit(field: string, row: number | undefined, text: string): string | undefined {
    return this.taken(this.core.editPlan({
      field, port: row !== undefined, row, text, separator: this.separator(), language: this.language(),
    }));
  }

  ports(command: PortsCommand, row: number | undefined): string | undefined {
    return this.taken(this.core.changePorts(command, row, this.language()));
  }

  // A window of the port map let go where the drag has it.
  dropOnMap(drag: MapDrag): string | undefined {
    return this.taken(this.core.dropOnMap(drag, this.language()));
  }

  setBaseline(request: Parameters<Core['setPlanBaseline']>[0]): string | undefined {
    return this.taken(this.core.setPlanBaseline(request, this.language()));
  }

  preview(row: number | undefined) {
    return this.core.planPreview(row, this.separator(), this.language());
  }

  applyPreview(row: number | undefined): string | undefined {
    return this.taken(this.core.applyPlanPreview(row, this.separator(), this.language()));
  }

  setNotes(text: string): string | undefined {
    return this.taken(this.core.setPlanNotes(text, this.language()));
  }

  // The unit every length is typed and shown in: a step of the plan.
  setLengthUnit(unit: LengthUnit): string | undefined {
    return this.taken(this.core.setPlanLengthUnit(unit, this.language()));
  }

  undo(redo = false): void {
    const answer = this.core.undoPlan(redo);
    if (answer.changed) this.refresh(answer.rows);
  }

  // The separator or the language changed: the same plan, written anew.
  refresh(rows: RowChange = noRows): void {
    this.current = this.core.planState(this.separator(), this.language());
    for (const listener of this.listeners) listener(rows);
  }

  // The profile as the desktop saves it.
  savedText(): string {
    return this.core.planProfileText();
  }

  markSaved(): void {
    this.core.markPlanSaved();
    this.refresh();
  }

  csv(): string {
    return this.core.planCsv(this.separator());
  }

  private taken(answer: Edited): string | undefined {
    if (!answer.ok) return answer.said;
    if (answer.changed) this.refresh(answer.rows);
    return undefined;
  }
}
