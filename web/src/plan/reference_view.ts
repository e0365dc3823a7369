// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan against reference figures: the core's table, its verdicts and
// notes, with a choice of the STA unit (kept for the next visit).
import type { ReferenceTable, StaUnit } from '../core';

const unitKey = 'portcalc.staUnit';

export class ReferenceView {
  readonly heading = document.createElement('h2');
  readonly element = document.createElement('section');
  private readonly title = document.createElement('p');
  private readonly unit = document.createElement('select');
  private readonly unitLabel = document.createElement('label');
  private readonly scroll = document.createElement('div');
  private readonly table = document.createElement('table');
  private readonly notes = document.createElement('ul');

  constructor(private readonly onUnit: () => void) {
    this.heading.id = 'planReferenceHeading';
    this.element.className = 'reference';
    this.element.setAttribute('aria-labelledby', this.heading.id);
    for (const value of ['s/m', 's-cm2/cm3'] as const) {
      const option = document.createElement('option');
      option.value = value;
      option.textContent = value === 's/m' ? 's/m' : 's·cm²/cm³';
      this.unit.append(option);
    }
    this.unit.id = 'planStaUnit';
    this.unitLabel.htmlFor = this.unit.id;
    try {
      const kept = localStorage.getItem(unitKey);
      if (kept === 's/m' || kept === 's-cm2/cm3') this.unit.value = kept;
    } catch {
      // No storage: s/m.
    }
    this.unit.addEventListener('change', () => {
      try {
        localStorage.setItem(unitKey, this.unit.value);
      } catch {
        // The choice lasts this visit.
      }
      this.onUnit();
    });
    this.scroll.className = 'table-scroll';
    this.table.className = 'reference-table';
    this.scroll.append(this.table);
    const choice = document.createElement('p');
    choice.append(this.unitLabel, ' ', this.unit);
    this.element.append(this.title, choice, this.scroll, this.notes);
  }

  get chosenUnit(): StaUnit {
    return this.unit.value as StaUnit;
  }

  show(heading: string, unitLabel: string, t: ReferenceTable): void {
    this.heading.textContent = heading;
    this.unitLabel.textContent = unitLabel;
    this.title.textContent = t.title.join(' · ');
    const head = document.createElement('thead');
    const headRow = head.insertRow();
    for (const text of t.header) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = text;
      headRow.append(th);
    }
    const body = document.createElement('tbody');
    for (const row of t.rows) {
      const tr = body.insertRow();
      row.forEach((text, i) => {
        const cell = i === 0 ? document.createElement('th') : document.createElement('td');
        if (i === 0) (cell as HTMLTableCellElement).scope = 'row';
        cell.textContent = text;
        tr.append(cell);
      });
    }
    this.table.replaceChildren(head, body);
    this.notes.replaceChildren(...[...t.unmatched, ...t.notes].map((line) => {
      const li = document.createElement('li');
      li.textContent = line;
      return li;
    }));
  }
}
