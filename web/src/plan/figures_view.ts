// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The totals under the table, a list named by its heading (a screen reader
// says "Totals" and reads each line), and the two diagrams as the core
// draws them: the page only shows them.
import type { DiagramKind, Pane } from '../core';

export class TotalsView {
  readonly heading = document.createElement('h2');
  readonly list = document.createElement('ul');

  constructor(id = 'planTotalsHeading') {
    this.list.className = 'totals';
    this.heading.id = id;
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
  private readonly drawings = new Map<DiagramKind, HTMLElement>();
  private readonly readOut = document.createElement('output');

  // `readOut` says what the area diagram shows at a point of its own width.
  constructor(readOut: (x: number) => string) {
    this.element.className = 'diagrams';
    for (const kind of ['timing', 'area'] as const) {
      const box = document.createElement('figure');
      box.className = 'diagram';
      const drawing = document.createElement('div');
      box.append(drawing);
      this.drawings.set(kind, drawing);
      this.element.append(box);
    }
    // Under the pointer, the angle and the areas there, as the window's tooltip has them.
    const area = this.drawings.get('area') as HTMLElement;
    this.readOut.className = 'read-out';
    area.after(this.readOut);
    area.addEventListener('pointermove', (event) => {
      const svg = area.querySelector('svg');
      const box = svg?.getBoundingClientRect();
      const width = svg?.viewBox.baseVal.width;
      if (!box || !width || box.width === 0) return;
      this.readOut.value = readOut(((event.clientX - box.left) / box.width) * width);
    });
  }

  // Each diagram from the core's SVG text.
  show(heading: string, svgOf: (kind: DiagramKind) => string): void {
    this.heading.textContent = heading;
    for (const [kind, drawing] of this.drawings) {
      const svg = new DOMParser().parseFromString(svgOf(kind), 'image/svg+xml').documentElement;
      drawing.replaceChildren(document.importNode(svg, true));
    }
  }
}

// A pane of the core's: its heading over a list, a paragraph an item, a
// table's row an item ("Trapped CR: 8,357 : 1", the header left out: a
// phone has no room for columns). Hidden while empty, unless the core gives
// it words for that.
export class PaneView {
  readonly heading = document.createElement('h2');
  readonly list = document.createElement('ul');

  constructor(id: string) {
    this.list.className = 'totals';
    this.heading.id = id;
    this.list.setAttribute('aria-labelledby', this.heading.id);
  }

  show(pane: Pane): void {
    this.heading.textContent = pane.heading;
    const lines: string[] = [];
    for (const block of pane.blocks) {
      if (block.type === 'paragraph') {
        lines.push(block.text);
      } else {
        for (const [first, ...rest] of block.rows.slice(1)) lines.push(`${first}: ${rest.join(' ')}`.trimEnd());
      }
    }
    if (lines.length === 0 && pane.whenEmpty) lines.push(pane.whenEmpty);
    this.list.replaceChildren(...lines.map((line) => {
      const li = document.createElement('li');
      li.textContent = line;
      return li;
    }));
    this.heading.hidden = this.list.hidden = lines.length === 0 || pane.heading === '';
  }
}
