// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan's name and engine: a labelled field for each of the plan's own
// fields the core describes. What is typed is committed on Enter or on
// leaving the field; a refused value stays, marked, with the reason.
import type { PlanField } from '../core';

export interface PlanFieldsHost {
  // Commits what was typed; a message when the plan refuses it.
  commit(key: string, text: string): string | undefined;
  refused(message: string | undefined): void;
  messageId: string;
}

export class PlanFields {
  readonly element = document.createElement('fieldset');
  private readonly legend = document.createElement('legend');
  private readonly inputs = new Map<string, HTMLInputElement>();
  private readonly labels = new Map<string, HTMLLabelElement>();

  constructor(private readonly host: PlanFieldsHost) {
    this.element.className = 'engine';
    this.element.append(this.legend);
  }

  // The fields' texts and values; a field being mended keeps what was typed.
  show(fields: readonly PlanField[], legend: string): void {
    this.legend.textContent = legend;
    for (const field of fields) {
      const input = this.inputs.get(field.key) ?? this.add(field.key, field.numeric);
      const label = this.labels.get(field.key) as HTMLLabelElement;
      label.textContent = field.unit ? `${field.label} (${field.unit})` : field.label;
      label.title = field.definition;
      if (input.matches(':focus') && input.hasAttribute('aria-invalid')) continue;
      input.value = field.text;
      input.removeAttribute('aria-invalid');
    }
  }

  private add(key: string, numeric: boolean): HTMLInputElement {
    const input = document.createElement('input');
    input.id = `plan-${key}`;
    input.type = 'text';
    input.autocomplete = 'off';
    input.spellcheck = false;
    if (numeric) input.inputMode = 'decimal';
    const label = document.createElement('label');
    label.htmlFor = input.id;
    const field = document.createElement('div');
    field.className = 'field';
    field.append(label, input);
    input.addEventListener('change', () => this.commit(key, input));
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') this.commit(key, input);
    });
    this.inputs.set(key, input);
    this.labels.set(key, label);
    this.element.append(field);
    return input;
  }

  private commit(key: string, input: HTMLInputElement): void {
    const refusal = this.host.commit(key, input.value);
    if (refusal) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-errormessage', this.host.messageId);
    } else {
      input.removeAttribute('aria-invalid');
    }
    this.host.refused(refusal);
  }
}
