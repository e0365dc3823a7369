// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Modules the build puts in place: the core compiled to WebAssembly and
// the desktop plan window's German translation file.
declare module 'portcalc-core' {
  export interface CoreModule {
    calculate(request: string): string;
    windowTexts(english: boolean, edge: boolean, separator: string): string;
    windowLayout(): string;
    fixedText(value: number, decimals: number, separator: string): string;
    useGermanTexts(catalogue: string): void;
    openPlan(profile: string, language: string): string;
    planState(separator: string, language: string): string;
    editPlan(request: string): string;
    changePorts(request: string): string;
    undoPlan(redo: boolean): string;
    planProfileText(): string;
    markPlanSaved(): void;
    planCsv(separator: string): string;
    planDiagram(kind: string, separator: string, language: string): string;
    areaReadOut(x: number, separator: string, language: string): string;
    planMap(drag: string, separator: string, language: string): string;
    planWheel(separator: string, language: string): string;
    planCones(separator: string, language: string): string;
    planMapPrint(separator: string, language: string): string;
    planShopSheet(separator: string, language: string, date: string): string;
    planCommands(language: string): string;
    planCommandsEnabled(request: string): string;
    planWords(language: string): string;
    planSquish(separator: string, language: string): string;
    mapHit(x: number, y: number): string;
    dropOnMap(request: string): string;
    setPlanBaseline(request: string): string;
    setPlanNotes(request: string): string;
    setPlanLengthUnit(request: string): string;
    planPreview(request: string): string;
    planReference(request: string): string;
    applyPlanPreview(request: string): string;
  }
  const load: (options?: object) => Promise<CoreModule>;
  export default load;
}

declare module 'portcalc-plan-translations' {
  const xml: string;
  export default xml;
}

declare module 'portcalc-example-profile' {
  const text: string;
  export default text;
}
