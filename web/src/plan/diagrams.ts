// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan's two diagrams as SVG, drawn from the core's figures as the
// desktop draws them: the crank circle with each port's arc and the
// blowdown, and the open area against crank angle. Each part is a group
// with a title that says in words what it shows; every text is plain text.
import type { Figures } from '../core';
import { fill, tr, type Language } from '../i18n';

const svgNs = 'http://www.w3.org/2000/svg';
export const exhaustColour = 'rgb(214,69,48)';
export const transferColour = 'rgb(38,120,214)';
export const blowdownColour = 'rgb(236,160,0)';

export interface DiagramInput {
  figures: Figures;
  curve: readonly (readonly [number, number, number])[];
  blowdownFrom?: number;
  blowdownTo?: number;
  language: Language;
  degrees: (value: number) => string;  // "83,0°"
}

type Attributes = Record<string, string | number>;

function node<K extends keyof SVGElementTagNameMap>(tag: K, attributes: Attributes = {}, text?: string): SVGElementTagNameMap[K] {
  const e = document.createElementNS(svgNs, tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, String(value));
  if (text !== undefined) e.textContent = text;
  return e;
}

function part(svg: SVGSVGElement, id: string, title: string): SVGGElement {
  const g = node('g', { id });
  g.append(node('title', {}, title));
  svg.append(g);
  return g;
}

function onCircle(cx: number, cy: number, r: number, deg: number): [number, number] {
  const a = (deg * Math.PI) / 180;
  return [cx + r * Math.sin(a), cy - r * Math.cos(a)];
}

function arcPath(cx: number, cy: number, r: number, from: number, to: number): string {
  const [x1, y1] = onCircle(cx, cy, r, from);
  const [x2, y2] = onCircle(cx, cy, r, to);
  const large = to - from > 180 ? 1 : 0;
  return `M${x1.toFixed(2)} ${y1.toFixed(2)} A${r.toFixed(2)} ${r.toFixed(2)} 0 ${large} 1 ${x2.toFixed(2)} ${y2.toFixed(2)}`;
}

function frame(title: string, width: number, height: number): SVGSVGElement {
  const svg = node('svg', {
    xmlns: svgNs,
    viewBox: `0 0 ${width} ${height}`,
    width,
    height,
    role: 'img',
    'font-family': 'Liberation Sans, Arial, sans-serif',
  });
  svg.setAttribute('aria-label', title);
  svg.append(node('title', {}, title));
  svg.append(node('rect', { width, height, fill: 'white' }));
  return svg;
}

export function timingCircle(input: DiagramInput): SVGSVGElement {
  const t = (s: string) => tr(input.language, 'PlanDiagrams', s);
  const size = 400;
  const svg = frame(t('Timing diagram'), size, size);
  const [cx, cy] = [size / 2, size / 2];
  const radius = size * 0.36;
  const width = Math.max(3, size / 70);
  const font = Math.max(9, Math.round(size / 40));

  const circle = part(svg, 'crank-circle', t('Crank circle, TDC at the top, turning clockwise'));
  circle.append(node('circle', { cx, cy, r: radius, fill: 'none', stroke: '#222' }));
  for (let deg = 0; deg < 360; deg += 30) {
    const [x1, y1] = onCircle(cx, cy, radius * 0.96, deg);
    const [x2, y2] = onCircle(cx, cy, radius * 1.04, deg);
    circle.append(node('line', { x1, y1, x2, y2, stroke: '#222' }));
    const [tx, ty] = onCircle(cx, cy, radius * 1.16, deg);
    const label = deg === 0 ? t('TDC') : deg === 180 ? t('BDC') : `${deg}°`;
    circle.append(node('text', { x: tx, y: ty, 'font-size': font, 'text-anchor': 'middle', 'dominant-baseline': 'central', fill: '#222' }, label));
  }

  // Exhaust arcs outside, transfer arcs inside; ports of one kind with the
  // same timing share a ring.
  interface Ring { exhaust: boolean; opens: number; closes: number; radius: number; names: string[] }
  const rings: Ring[] = [];
  let exhaustRings = 0;
  let transferRings = 0;
  input.figures.ports.forEach((port, i) => {
    const exhaust = port.kind === 'exhaust';
    let ring = rings.find((r) => r.exhaust === exhaust && r.opens === port.opens_deg && r.closes === port.closes_deg);
    if (!ring) {
      const r = exhaust ? radius * 0.9 - width * 1.6 * exhaustRings++ : radius * 0.62 - width * 1.6 * transferRings++;
      ring = { exhaust, opens: port.opens_deg, closes: port.closes_deg, radius: r, names: [] };
      rings.push(ring);
    }
    ring.names.push(port.name);
    const title = fill(
      t(exhaust ? 'Exhaust port %1: opens %2, closes %3' : 'Transfer port %1: opens %2, closes %3'),
      port.name, input.degrees(port.opens_deg), input.degrees(port.closes_deg));
    const g = part(svg, `port-${i + 1}`, title);
    g.append(node('path', {
      d: arcPath(cx, cy, ring.radius, port.opens_deg, port.closes_deg),
      fill: 'none', stroke: exhaust ? exhaustColour : transferColour, 'stroke-width': width,
    }));
    for (const deg of [port.opens_deg, port.closes_deg]) {
      const [x1, y1] = onCircle(cx, cy, ring.radius - width, deg);
      const [x2, y2] = onCircle(cx, cy, ring.radius + width, deg);
      g.append(node('line', { x1, y1, x2, y2, stroke: '#222' }));
    }
  });

  rings.sort((a, b) => (a.exhaust !== b.exhaust ? (a.exhaust ? -1 : 1) : b.radius - a.radius));
  const lines = rings.map((r) => ({
    text: fill(t('%1: %2 – %3'), r.names.join(', '), input.degrees(r.opens), input.degrees(r.closes)),
    colour: r.exhaust ? exhaustColour : transferColour,
  }));
  const key = part(svg, 'arc-key', lines.map((l) => l.text).join('\n'));
  let y = cy - radius * 0.78;
  for (const line of lines) {
    if (y > cy - font * 1.3) break;  // more rings than room: the rest are in the table
    key.append(node('text', { x: cx, y: y + font, 'font-size': font, 'text-anchor': 'middle', fill: line.colour }, line.text));
    y += font * 1.3;
  }

  const { blowdownFrom: from, blowdownTo: to } = input;
  const blowdown = input.figures.blowdown;
  if (blowdown && blowdown.deg > 0 && from !== undefined && to !== undefined) {
    const g = part(svg, 'blowdown-arc', fill(t('Blowdown: from %1 to %2, %3'), input.degrees(from), input.degrees(to), input.degrees(blowdown.deg)));
    g.append(node('path', { d: arcPath(cx, cy, radius, from, to), fill: 'none', stroke: blowdownColour, 'stroke-width': width * 2.2 }));
    const [tx, ty] = onCircle(cx, cy, radius * 0.35, (from + to) / 2);
    g.append(node('text', { x: tx, y: ty, 'font-size': font, 'text-anchor': 'middle', 'dominant-baseline': 'central', fill: '#222' },
      fill(t('blowdown %1'), input.degrees(blowdown.deg))));
  }
  return svg;
}

// The ports' open range and 10° either side, in whole tens of degrees.
function openSpan(figures: Figures): [number, number] {
  if (figures.ports.length === 0) return [0, 360];
  let from = 180;
  let to = 180;
  for (const p of figures.ports) {
    from = Math.min(from, p.opens_deg);
    to = Math.max(to, p.closes_deg);
  }
  return [Math.max(0, Math.floor(from / 10) * 10 - 10), Math.min(360, Math.ceil(to / 10) * 10 + 10)];
}

export function areaCurve(input: DiagramInput): SVGSVGElement {
  const t = (s: string) => tr(input.language, 'PlanDiagrams', s);
  const [width, height] = [640, 360];
  const em = 12;
  const plot = { left: em * 5.5, top: em * 2.2, right: width - em * 1.2, bottom: height - em * 3.4 };
  const svg = frame(t('Open area against crank angle'), width, height);
  let top = 1;
  for (const [, e, tr2] of input.curve) top = Math.max(top, e, tr2);
  const magnitude = 10 ** Math.floor(Math.log10(top));
  const step = top / magnitude > 5 ? 2 * magnitude : top / magnitude > 2 ? magnitude : magnitude / 2;
  const axisTop = Math.ceil(top / step) * step;
  const [from, to] = openSpan(input.figures);
  const x = (deg: number) => plot.left + ((plot.right - plot.left) * (deg - from)) / (to - from);
  const y = (mm2: number) => plot.bottom - ((plot.bottom - plot.top) * mm2) / axisTop;
  const tick = to - from > 240 ? 30 : 20;

  const axes = part(svg, 'axes', fill(t('Axes: crank angle %1° to %2°, open area 0 to %3 mm²'), from, to, axisTop));
  axes.append(node('path', { d: `M${plot.left} ${plot.top} V${plot.bottom} H${plot.right}`, fill: 'none', stroke: '#222' }));
  for (let deg = Math.ceil(from / tick) * tick; deg <= to; deg += tick) {
    axes.append(node('line', { x1: x(deg), y1: plot.bottom, x2: x(deg), y2: plot.bottom + 4, stroke: '#222' }));
    axes.append(node('text', { x: x(deg), y: plot.bottom + em * 1.3, 'font-size': em, 'text-anchor': 'middle', fill: '#222' }, String(deg)));
  }
  for (let v = 0; v <= axisTop + step / 2; v += step) {
    axes.append(node('line', { x1: plot.left - 4, y1: y(v), x2: plot.right, y2: y(v), stroke: v === 0 ? '#222' : '#ddd' }));
    axes.append(node('text', { x: plot.left - 6, y: y(v) + em * 0.35, 'font-size': em, 'text-anchor': 'end', fill: '#222' }, String(Number(v.toPrecision(6)))));
  }
  axes.append(node('text', { x: (plot.left + plot.right) / 2, y: height - em * 0.6, 'font-size': em, 'text-anchor': 'middle', fill: '#222' }, t('crank angle after TDC, °')));
  axes.append(node('text', { x: em * 0.4, y: em * 1.3, 'font-size': em, fill: '#222' }, t('open area, mm²')));

  const inSpan = input.curve.filter(([deg]) => deg >= from && deg <= to);
  const line = (index: 1 | 2) => inSpan.map(([deg, ...areas], i) => `${i ? 'L' : 'M'}${x(deg).toFixed(2)} ${y(areas[index - 1]).toFixed(2)}`).join(' ');

  const { blowdownFrom: bFrom, blowdownTo: bTo } = input;
  if (input.figures.blowdown && bFrom !== undefined && bTo !== undefined && bTo > bFrom) {
    const under = inSpan.filter(([deg]) => deg >= bFrom && deg <= bTo);
    if (under.length > 1) {
      const g = part(svg, 'blowdown', fill(t('Blowdown: the exhaust area from %1 to %2, %3'),
        input.degrees(bFrom), input.degrees(bTo), input.degrees(input.figures.blowdown.deg)));
      const d = `M${x(under[0][0]).toFixed(2)} ${y(0)} ` + under.map(([deg, e]) => `L${x(deg).toFixed(2)} ${y(e).toFixed(2)}`).join(' ') +
        ` L${x(under[under.length - 1][0]).toFixed(2)} ${y(0)} Z`;
      g.append(node('path', { d, fill: blowdownColour, 'fill-opacity': 0.45, stroke: 'none' }));
    }
  }
  part(svg, 'exhaust-curve', t('Summed exhaust area against crank angle'))
    .append(node('path', { d: line(1), fill: 'none', stroke: exhaustColour, 'stroke-width': 2.2 }));
  part(svg, 'transfer-curve', t('Summed transfer area against crank angle'))
    .append(node('path', { d: line(2), fill: 'none', stroke: transferColour, 'stroke-width': 2.2 }));

  const markers = part(svg, 'markers', t('BDC'));
  const marks: [number, string][] = [[180, t('BDC')]];
  if (bFrom !== undefined) marks.push([bFrom, fill(t('EO %1'), input.degrees(bFrom))]);
  if (bTo !== undefined) marks.push([bTo, fill(t('TO %1'), input.degrees(bTo))]);
  marks.forEach(([deg, label], i) => {
    markers.append(node('line', { x1: x(deg), y1: plot.top, x2: x(deg), y2: plot.bottom, stroke: '#888', 'stroke-dasharray': '4 3' }));
    markers.append(node('text', { x: x(deg) + 4, y: plot.top + em * (1 + i * 1.2), 'font-size': em, fill: '#444' }, label));
  });

  const legend = part(svg, 'legend', t('Legend'));
  const entries: [string, string][] = [[exhaustColour, t('exhaust')], [transferColour, t('transfer')], [blowdownColour, t('blowdown')]];
  entries.forEach(([colour, label], i) => {
    const ly = plot.top + em * 0.3 + i * em * 1.4;
    const lx = plot.right - em * 9;
    legend.append(node('rect', { x: lx, y: ly, width: em * 1.2, height: em * 0.7, fill: colour }));
    legend.append(node('text', { x: lx + em * 1.6, y: ly + em * 0.7, 'font-size': em, fill: '#222' }, label));
  });
  return svg;
}

// The SVG as a file: the same picture, standing alone.
export function svgFile(svg: SVGSVGElement): string {
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(svg) + '\n';
}
