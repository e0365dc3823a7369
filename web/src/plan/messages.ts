// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the plan page says about a refused value, in the words and
// translations of the desktop plan window.
import type { Column, Problem } from '../core';
import { fill, tr, type Language, type Separator } from '../i18n';

const quotedCharacters = 60;

// At most sixty characters of what the user gave, in quotes.
export function quoted(text: string): string {
  const characters = Array.from(text);
  return `'${characters.length > quotedCharacters ? characters.slice(0, quotedCharacters).join('') + '…' : text}'`;
}

function bound(value: number): string {
  return String(Number(value.toPrecision(15)));
}

const engineLabels: Record<string, string> = {
  bore_mm: '&Bore',
  stroke_mm: '&Stroke',
  rod_mm: 'Con-&rod',
  deck_mm: '&Deck height',
  rpm: 'Engine s&peed',
  gasket_change_mm: 'Base &gasket change',
};

export function engineLabel(language: Language, key: string): string {
  return tr(language, 'PlanWindow', engineLabels[key] ?? key);
}

export function columnHeader(language: Language, column: Pick<Column, 'header'>): string {
  return tr(language, 'PlanColumns', column.header);
}

function fieldName(language: Language, key: string, columns: readonly Column[]): string {
  const column = columns.find((c) => c.key === key);
  if (column) return columnHeader(language, column);
  if (key in engineLabels) return engineLabel(language, key);
  return key === 'name' ? tr(language, 'PlanWindow', 'Plan name') : key;
}

function ruleText(language: Language, p: Problem, otherRow: number): string {
  const t = (source: string) => tr(language, 'PlanMessages', source);
  switch (p.rule) {
    case 'GreaterThanZero': return t('must be greater than 0');
    case 'LengthRange':
    case 'SignedLengthRange': return fill(t('must be from %1 to %2 mm'), bound(p.low), bound(p.high));
    case 'RodLongerThanCrank': return t('must be longer than the crank radius (half the stroke)');
    case 'RodAtMostTimesStroke': return fill(t('must be at most %1 × the stroke'), bound(p.high));
    case 'RpmRange': return fill(t('must be from %1 to %2 rpm'), bound(p.low), bound(p.high));
    case 'NameTooLong':
    case 'NotesTooLong': return fill(t('must be at most %1 characters long'), bound(p.high));
    case 'NoPorts': return t('the plan needs at least one port');
    case 'TooManyPorts': return fill(t('a plan holds at most %1 ports'), bound(p.high));
    case 'TimingRange': return t('must be between 0 and 360 degrees');
    case 'EdgeAboveTdc': return t("must be below the crown's position at TDC (the deck height)");
    case 'EdgeBelowBdc': return t("must be above the crown's position at BDC (deck height + stroke)");
    case 'CornerRadiusNegative': return t('must be 0 or more');
    case 'CornerRadiusOverHalfWidth': return t('must be at most half the width');
    case 'CountRange': return fill(t('must be a whole number from 1 to %1'), bound(p.high));
    case 'BottomAboveEdge': return t('must be below the upper edge');
    case 'DuplicateName': return fill(t('%1 is already the name of row %2'), quoted(p.name), otherRow + 1);
    case 'GasketNeverCloses':
      return fill(t('%1 would never close: its upper edge would be above the crown at TDC'), quoted(p.name));
    case 'GasketNeverOpens':
      return fill(t('%1 would never open: its upper edge would be below the crown at BDC'), quoted(p.name));
    case 'PlaceRange': return fill(t('must be from %1 to %2 degrees'), bound(p.low), bound(p.high));
    default: return p.text;
  }
}

// "Row 3, Width mm: must be greater than 0". A clash of names is said of
// the row the user just changed.
export function problemText(language: Language, problem: Problem, columns: readonly Column[], editedRow?: number): string {
  let row = problem.port;
  let other = problem.otherPort ?? 0;
  if (problem.rule === 'DuplicateName' && row !== null && editedRow === other) {
    [row, other] = [other, row];
  }
  const what = ruleText(language, problem, other);
  const t = (source: string) => tr(language, 'PlanMessages', source);
  if (row !== null) return fill(t('Row %1, %2: %3'), row + 1, fieldName(language, problem.key, columns), what);
  if (problem.key === 'ports') return what;
  return fill(t('%1: %2'), fieldName(language, problem.key, columns), what);
}

export function notANumberText(language: Language, typed: string, separator: Separator): string {
  return fill(tr(language, 'PlanMessages', "%1 is not a number (the decimal separator is '%2')."), quoted(typed), separator);
}
