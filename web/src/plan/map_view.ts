// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The port map as the core draws it, at 1:1 in mm. The page adds only the
// pointer: the core says which window is under it and draws the map while
// a window is dragged; letting go is one step of the plan. The Place column
// of the table does the same from the keyboard.
import type { MapDrag, MapWindow } from '../core';

export interface MapViewHost {
  svg(drag: MapDrag | null): string;
  hit(xMm: number, yMm: number): MapWindow | null;
  select(row: number): void;
  drop(drag: MapDrag): void;
}

export class MapView {
  readonly heading = document.createElement('h2');
  readonly element = document.createElement('figure');
  private readonly drawing = document.createElement('div');
  private drag: { window: MapWindow; startX: number; across: number } | null = null;

  constructor(private readonly host: MapViewHost) {
    this.element.className = 'diagram port-map';
    this.heading.id = 'planMapHeading';
    this.element.setAttribute('aria-labelledby', this.heading.id);
    this.element.append(this.drawing);
    this.drawing.addEventListener('pointerdown', (event) => this.press(event));
    // A finger on a port takes the port; anywhere else it scrolls the map.
    // Only a cancelled touchstart keeps the browser from starting to scroll
    // (and cancelling the pointer) once the finger moves.
    this.drawing.addEventListener('touchstart', (event) => this.touch(event), { passive: false });
    this.drawing.addEventListener('pointermove', (event) => this.move(event));
    this.drawing.addEventListener('pointerup', () => this.release());
    this.drawing.addEventListener('pointercancel', () => {
      this.drag = null;
      this.render();
    });
  }

  show(heading: string, hint: string): void {
    this.heading.textContent = heading;
    this.drawing.title = hint;
    this.render();
  }

  private render(): void {
    const d = this.drag;
    const text = this.host.svg(d ? { ...d.window, across_mm: d.across } : null);
    const svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    this.drawing.replaceChildren(document.importNode(svg, true));
  }

  // Where the pointer is on the map, in its own mm.
  private pointOf(clientX: number, clientY: number): DOMPoint | null {
    const svg = this.drawing.querySelector('svg');
    const screen = svg?.getScreenCTM();
    return screen ? new DOMPoint(clientX, clientY).matrixTransform(screen.inverse()) : null;
  }

  private windowAt(clientX: number, clientY: number): MapWindow | null {
    const at = this.pointOf(clientX, clientY);
    return at ? this.host.hit(at.x, at.y) : null;
  }

  private touch(event: TouchEvent): void {
    const finger = event.touches.length === 1 ? event.touches[0] : undefined;
    if (finger && this.windowAt(finger.clientX, finger.clientY)) event.preventDefault();
  }

  private press(event: PointerEvent): void {
    const at = this.pointOf(event.clientX, event.clientY);
    const window = at ? this.host.hit(at.x, at.y) : null;
    if (!at || !window) return;
    event.preventDefault();
    this.drawing.setPointerCapture(event.pointerId);
    this.host.select(window.port);
    this.drag = { window, startX: at.x, across: 0 };
  }

  private move(event: PointerEvent): void {
    const at = this.drag ? this.pointOf(event.clientX, event.clientY) : null;
    if (!this.drag || !at) return;
    this.drag.across = at.x - this.drag.startX;
    this.render();
  }

  private release(): void {
    const d = this.drag;
    this.drag = null;
    if (d) this.host.drop({ ...d.window, across_mm: d.across });
    this.render();
  }
}
