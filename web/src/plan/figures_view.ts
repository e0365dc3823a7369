// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The totals under the table, a list named by its heading (a screen reader
// says "Totals" and reads each line), and the two diagrams as the core
// draws them: the page only shows them.
import type { DiagramKind } from '../core';

export class TotalsView {
  readonly heading = document.createElement('h2');
  readonly list = document.createElement('ul');

  constructor() {
    this.list.className = 'totals';
    this.heading.id = 'planTotalsHeading';
    this.list.setAttribute('aria-labelledby', this.heading.id);
  }

  show(heading: string, lines: readonly string[]): void {
    this.heading.textContent = heading;
    this.list.replaceChildren(...lines.map((line) => {
      const li = document.createElement('li');
      li.textContent = line;
      return li;
    }));
  }
}

export class DiagramsView {
  readonly heading = document.createElement('h2');
  readonly element = document.createElement('div');
  private readonly boxes = new Map<DiagramKind, HTMLElement>();

  constructor() {
    this.element.className = 'diagrams';
    for (const kind of ['timing', 'area'] as const) {
      const box = document.createElement('figure');
      box.className = 'diagram';
      this.boxes.set(kind, box);
      this.element.append(box);
    }
  }

  // Each diagram from the core's SVG text.
  show(heading: string, svgOf: (kind: DiagramKind) => string): void {
    this.heading.textContent = heading;
    for (const [kind, box] of this.boxes) {
      const svg = new DOMParser().parseFromString(svgOf(kind), 'image/svg+xml').documentElement;
      box.replaceChildren(document.importNode(svg, true));
    }
  }
}
