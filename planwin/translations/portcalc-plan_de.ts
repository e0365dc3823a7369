<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dispatch</name>
    <message>
        <source>Not enough memory to finish the step.</source>
        <translation>Zu wenig Arbeitsspeicher, um den Schritt abzuschließen.</translation>
    </message>
    <message>
        <source>The step could not be finished: %1</source>
        <translation>Der Schritt konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>The step could not be finished.</source>
        <translation>Der Schritt konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>PlanDiagrams</name>
    <message>
        <source>Crank circle, TDC at the top, turning clockwise</source>
        <translation>Kurbelkreis, OT oben, Drehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>TDC</source>
        <translation>OT</translation>
    </message>
    <message>
        <source>BDC</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>Exhaust port %1: opens %2, closes %3</source>
        <translation>Auslasskanal %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <source>Transfer port %1: opens %2, closes %3</source>
        <translation>Überströmkanal %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <source>Blowdown: from %1 to %2, %3</source>
        <translation>Vorauslass: von %1 bis %2, %3</translation>
    </message>
    <message>
        <source>Axes: crank angle 0° to 360°, open area 0 to %1 mm²</source>
        <translation>Achsen: Kurbelwinkel 0° bis 360°, offene Fläche 0 bis %1 mm²</translation>
    </message>
    <message>
        <source>crank angle after TDC, °</source>
        <translation>Kurbelwinkel nach OT, °</translation>
    </message>
    <message>
        <source>open area, mm²</source>
        <translation>offene Fläche, mm²</translation>
    </message>
    <message>
        <source>Blowdown: the exhaust area from %1 to %2, %3</source>
        <translation>Vorauslass: die Auslassfläche von %1 bis %2, %3</translation>
    </message>
    <message>
        <source>Summed exhaust area against crank angle</source>
        <translation>Summe der Auslassflächen über dem Kurbelwinkel</translation>
    </message>
    <message>
        <source>Summed transfer area against crank angle</source>
        <translation>Summe der Überströmflächen über dem Kurbelwinkel</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>Überströmer</translation>
    </message>
    <message>
        <source>blowdown</source>
        <translation>Vorauslass</translation>
    </message>
    <message>
        <source>The diagram cannot be drawn.</source>
        <translation>Das Diagramm kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <translation>Steuerdiagramm</translation>
    </message>
    <message>
        <source>Open area against crank angle</source>
        <translation>Offene Fläche über dem Kurbelwinkel</translation>
    </message>
    <message>
        <source>%1°: exhaust %2 mm², transfer %3 mm²</source>
        <translation>%1°: Auslass %2 mm², Überströmer %3 mm²</translation>
    </message>
    <message>
        <source>blowdown %1</source>
        <translation>Vorauslass %1</translation>
    </message>
</context>
<context>
    <name>PlanExport</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Timing diagram</source>
        <translation>Steuerdiagramm</translation>
    </message>
    <message>
        <source>Open area against crank angle</source>
        <translation>Offene Fläche über dem Kurbelwinkel</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: export as .png, .svg or .pdf</source>
        <translation>%1: exportiert wird als .png, .svg oder .pdf</translation>
    </message>
    <message>
        <source>Port plan %1</source>
        <translation>Kanalplan %1</translation>
    </message>
    <message>
        <source>Port plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <source>Bore %1 mm, stroke %2 mm, con-rod %3 mm, deck height %4 mm, %5 rpm; swept volume %6 cm³</source>
        <translation>Bohrung %1 mm, Hub %2 mm, Pleuel %3 mm, Deckhöhe %4 mm, %5 1/min; Hubraum %6 cm³</translation>
    </message>
    <message>
        <source>Exhaust STA %1 s/m, transfer STA %2 s/m</source>
        <translation>Auslass-STA %1 s/m, Überström-STA %2 s/m</translation>
    </message>
    <message>
        <source>Blowdown %1° = %2 ms, angle-area %3 mm²·°, STA %4 s/m</source>
        <translation>Vorauslass %1° = %2 ms, Winkelfläche %3 mm²·°, STA %4 s/m</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>&amp;Bore</source>
        <translation>Bohr&amp;ung</translation>
    </message>
    <message>
        <source>Cylinder bore</source>
        <translation>Zylinderbohrung</translation>
    </message>
    <message>
        <source>&amp;Stroke</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <source>Piston stroke</source>
        <translation>Kolbenhub</translation>
    </message>
    <message>
        <source>Con-&amp;rod</source>
        <translation>&amp;Pleuellänge</translation>
    </message>
    <message>
        <source>Con-rod length, centre to centre</source>
        <translation>Pleuellänge, Mitte Auge bis Mitte Auge</translation>
    </message>
    <message>
        <source>&amp;Deck height</source>
        <translation>Dec&amp;khöhe</translation>
    </message>
    <message>
        <source>From the cylinder&apos;s top face down to the piston crown at TDC; negative when the crown stands above it</source>
        <translation>Von der Zylinderoberkante bis zum Kolbenboden im OT; negativ, wenn der Kolben übersteht</translation>
    </message>
    <message>
        <source>Engine s&amp;peed</source>
        <translation>Dreh&amp;zahl</translation>
    </message>
    <message>
        <source>For open times, time-areas and STA</source>
        <translation>Für Öffnungszeiten, Zeitquerschnitte und STA</translation>
    </message>
    <message>
        <source>Base &amp;gasket change</source>
        <translation>&amp;Fußdichtung ändern</translation>
    </message>
    <message>
        <source>A thicker gasket (positive) lifts the cylinder: every port&apos;s new timing is shown</source>
        <translation>Eine dickere Dichtung (positiv) hebt den Zylinder: die neue Steuerzeit jedes Kanals wird gezeigt</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Bilder (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <source>&amp;Timing diagram…</source>
        <translation>&amp;Steuerdiagramm…</translation>
    </message>
    <message>
        <source>Export timing diagram</source>
        <translation>Steuerdiagramm exportieren</translation>
    </message>
    <message>
        <source>&amp;Area diagram…</source>
        <translation>&amp;Flächendiagramm…</translation>
    </message>
    <message>
        <source>Export area diagram</source>
        <translation>Flächendiagramm exportieren</translation>
    </message>
    <message>
        <source>&amp;Report (PDF, A4)…</source>
        <translation>&amp;Bericht (PDF, A4)…</translation>
    </message>
    <message>
        <source>Report (PDF, &amp;Letter)…</source>
        <translation>Bericht (PDF, &amp;Letter)…</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Table as &amp;CSV…</source>
        <translation>Tabelle als &amp;CSV…</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add port</source>
        <translation>&amp;Kanal hinzufügen</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Add port</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate port</source>
        <translation>Kanal &amp;duplizieren</translation>
    </message>
    <message>
        <source> copy</source>
        <translation> Kopie</translation>
    </message>
    <message>
        <source>Duplicate port</source>
        <translation>Kanal duplizieren</translation>
    </message>
    <message>
        <source>Remove port</source>
        <translation>Kanal entfernen</translation>
    </message>
    <message>
        <source>Move port up</source>
        <translation>Kanal nach oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move port down</source>
        <translation>Kanal nach unten</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Swept volume %1 cm³</source>
        <translation>Hubraum %1 cm³</translation>
    </message>
    <message>
        <source>Exhaust STA %1 s/m, transfer STA %2 s/m</source>
        <translation>Auslass-STA %1 s/m, Überström-STA %2 s/m</translation>
    </message>
    <message>
        <source>Blowdown %1° = %2 ms, STA %3 s/m</source>
        <translation>Vorauslass %1° = %2 ms, STA %3 s/m</translation>
    </message>
    <message>
        <source>Blowdown: needs an exhaust and a transfer port</source>
        <translation>Vorauslass: braucht einen Auslass- und einen Überströmkanal</translation>
    </message>
    <message>
        <source>Deck with the gasket change %1 mm</source>
        <translation>Deckhöhe mit geänderter Fußdichtung %1 mm</translation>
    </message>
    <message>
        <source>%1: %2° with the gasket</source>
        <translation>%1: %2° mit der Fußdichtung</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>The port plan has changes that are not saved. Save them?</source>
        <translation>Der Kanalplan hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Re&amp;move port</source>
        <translation>Kanal &amp;entfernen</translation>
    </message>
    <message>
        <source>Move u&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
</context>
<context>
    <name>PortTableModel</name>
    <message>
        <source>Port</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Timing °</source>
        <translation>Steuerzeit °</translation>
    </message>
    <message>
        <source>Edge mm</source>
        <translation>Oberkante mm</translation>
    </message>
    <message>
        <source>Width mm</source>
        <translation>Breite mm</translation>
    </message>
    <message>
        <source>Corner R mm</source>
        <translation>Eckradius mm</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Lower edge mm</source>
        <translation>Unterkante mm</translation>
    </message>
    <message>
        <source>Wanted °</source>
        <translation>Soll °</translation>
    </message>
    <message>
        <source>Opens °</source>
        <translation>Öffnet °</translation>
    </message>
    <message>
        <source>Closes °</source>
        <translation>Schließt °</translation>
    </message>
    <message>
        <source>Open ms</source>
        <translation>Offen ms</translation>
    </message>
    <message>
        <source>Angle-area mm²·°</source>
        <translation>Winkelfläche mm²·°</translation>
    </message>
    <message>
        <source>STA s/m</source>
        <translation>STA s/m</translation>
    </message>
    <message>
        <source>File mm</source>
        <translation>Feilen mm</translation>
    </message>
    <message>
        <source>A port needs a name.</source>
        <translation>Ein Kanal braucht einen Namen.</translation>
    </message>
    <message>
        <source>The kind is %1 or %2.</source>
        <translation>Die Art ist %1 oder %2.</translation>
    </message>
    <message>
        <source>The count is a whole number.</source>
        <translation>Die Anzahl ist eine ganze Zahl.</translation>
    </message>
    <message>
        <source>The wanted timing is between 0 and 360 degrees.</source>
        <translation>Die Soll-Steuerzeit liegt zwischen 0 und 360 Grad.</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>Überströmer</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Port plans (*.portplan.json)</source>
        <translation>Kanalpläne (*.portplan.json)</translation>
    </message>
    <message>
        <source>Save port plan</source>
        <translation>Kanalplan speichern</translation>
    </message>
    <message>
        <source>Open port plan</source>
        <translation>Kanalplan öffnen</translation>
    </message>
</context>
</TS>
