<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dispatch</name>
    <message>
        <location filename="../dispatch.cpp" line="24"/>
        <source>Not enough memory to finish the step.</source>
        <translation>Zu wenig Arbeitsspeicher, um den Schritt abzuschließen.</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="26"/>
        <source>The step could not be finished: %1</source>
        <translation>Der Schritt konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <location filename="../dispatch.cpp" line="28"/>
        <source>The step could not be finished.</source>
        <translation>Der Schritt konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>PlanDiagrams</name>
    <message>
        <location filename="../plan_diagrams.cpp" line="118"/>
        <source>Crank circle, TDC at the top, turning clockwise</source>
        <translation>Kurbelkreis, OT oben, Drehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="127"/>
        <source>TDC</source>
        <translation>OT</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="128"/>
        <source>BDC</source>
        <translation>UT</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="141"/>
        <source>Exhaust port %1: opens %2, closes %3</source>
        <translation>Auslasskanal %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="142"/>
        <source>Transfer port %1: opens %2, closes %3</source>
        <translation>Überströmkanal %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="160"/>
        <source>Blowdown: from %1 to %2, %3</source>
        <translation>Vorauslass: von %1 bis %2, %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="200"/>
        <source>Axes: crank angle 0° to 360°, open area 0 to %1 mm²</source>
        <translation>Achsen: Kurbelwinkel 0° bis 360°, offene Fläche 0 bis %1 mm²</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="217"/>
        <source>crank angle after TDC, °</source>
        <translation>Kurbelwinkel nach OT, °</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="219"/>
        <source>open area, mm²</source>
        <translation>offene Fläche, mm²</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="236"/>
        <source>Blowdown: the exhaust area from %1 to %2, %3</source>
        <translation>Vorauslass: die Auslassfläche von %1 bis %2, %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="258"/>
        <source>Summed exhaust area against crank angle</source>
        <translation>Summe der Auslassflächen über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="260"/>
        <source>Summed transfer area against crank angle</source>
        <translation>Summe der Überströmflächen über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="262"/>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="266"/>
        <source>exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="267"/>
        <source>transfer</source>
        <translation>Überströmer</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="268"/>
        <source>blowdown</source>
        <translation>Vorauslass</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="299"/>
        <source>The diagram cannot be drawn.</source>
        <translation>Das Diagramm kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="321"/>
        <source>Timing diagram</source>
        <translation>Steuerdiagramm</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="348"/>
        <source>Open area against crank angle</source>
        <translation>Offene Fläche über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="366"/>
        <source>%1°: exhaust %2 mm², transfer %3 mm²</source>
        <translation>%1°: Auslass %2 mm², Überströmer %3 mm²</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="168"/>
        <source>blowdown %1</source>
        <translation>Vorauslass %1</translation>
    </message>
</context>
<context>
    <name>PlanExport</name>
    <message>
        <location filename="../plan_export.cpp" line="43"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="102"/>
        <location filename="../plan_export.cpp" line="106"/>
        <location filename="../plan_export.cpp" line="109"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="120"/>
        <source>Timing diagram</source>
        <translation>Steuerdiagramm</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="120"/>
        <source>Open area against crank angle</source>
        <translation>Offene Fläche über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="149"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="146"/>
        <source>%1: export as .png, .svg or .pdf</source>
        <translation>%1: exportiert wird als .png, .svg oder .pdf</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="165"/>
        <source>Port plan %1</source>
        <translation>Kanalplan %1</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="183"/>
        <source>Port plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="186"/>
        <source>Bore %1 mm, stroke %2 mm, con-rod %3 mm, deck height %4 mm, %5 rpm; swept volume %6 cm³</source>
        <translation>Bohrung %1 mm, Hub %2 mm, Pleuel %3 mm, Deckhöhe %4 mm, %5 1/min; Hubraum %6 cm³</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="217"/>
        <source>Exhaust STA %1 s/m, transfer STA %2 s/m</source>
        <translation>Auslass-STA %1 s/m, Überström-STA %2 s/m</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="220"/>
        <source>Blowdown %1° = %2 ms, angle-area %3 mm²·°, STA %4 s/m</source>
        <translation>Vorauslass %1° = %2 ms, Winkelfläche %3 mm²·°, STA %4 s/m</translation>
    </message>
</context>
<context>
    <name>PlanMessages</name>
    <message>
        <location filename="../plan_messages.cpp" line="48"/>
        <source>Plan name</source>
        <translation>Name des Plans</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="55"/>
        <source>must be greater than 0</source>
        <translation>muss größer als 0 sein</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="57"/>
        <source>must be from %1 to %2 mm</source>
        <translation>muss von %1 bis %2 mm reichen</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="58"/>
        <source>must be longer than the crank radius (half the stroke)</source>
        <translation>muss länger als der Kurbelradius (der halbe Hub) sein</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="60"/>
        <source>must be at most %1 × the stroke</source>
        <translation>darf höchstens %1 × der Hub sein</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="61"/>
        <source>must be from %1 to %2 rpm</source>
        <translation>muss von %1 bis %2 U/min reichen</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="62"/>
        <source>must be at most %1 characters long</source>
        <translation>darf höchstens %1 Zeichen lang sein</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="63"/>
        <source>the plan needs at least one port</source>
        <translation>der Plan braucht mindestens einen Kanal</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="64"/>
        <source>a plan holds at most %1 ports</source>
        <translation>ein Plan hat höchstens %1 Kanäle</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="65"/>
        <source>must be between 0 and 360 degrees</source>
        <translation>muss zwischen 0 und 360 Grad liegen</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="66"/>
        <source>must be below the crown&apos;s position at TDC (the deck height)</source>
        <translation>muss unter der Stellung des Kolbenbodens im OT liegen (der Deckhöhe)</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="67"/>
        <source>must be above the crown&apos;s position at BDC (deck height + stroke)</source>
        <translation>muss über der Stellung des Kolbenbodens im UT liegen (Deckhöhe + Hub)</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="68"/>
        <source>must be 0 or more</source>
        <translation>muss 0 oder mehr sein</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="69"/>
        <source>must be at most half the width</source>
        <translation>darf höchstens die halbe Breite sein</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="70"/>
        <source>must be a whole number from 1 to %1</source>
        <translation>muss eine ganze Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="71"/>
        <source>must be below the upper edge</source>
        <translation>muss unter der Oberkante liegen</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="73"/>
        <source>%1 is already the name of row %2</source>
        <translation>%1 ist schon der Name von Zeile %2</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="92"/>
        <source>Row %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="97"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="106"/>
        <source>With this gasket change %1 would never close: its upper edge would be above the crown at TDC.</source>
        <translation>Mit dieser Fußdichtung würde %1 nie schließen: seine Oberkante läge über dem Kolbenboden im OT.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="109"/>
        <source>With this gasket change %1 would never open: its upper edge would be below the crown at BDC.</source>
        <translation>Mit dieser Fußdichtung würde %1 nie öffnen: seine Oberkante läge unter dem Kolbenboden im UT.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="111"/>
        <source>No port is named %1.</source>
        <translation>Kein Kanal heißt %1.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="114"/>
        <source>The wanted timing is between 0 and 360 degrees.</source>
        <translation>Die Soll-Steuerzeit liegt zwischen 0 und 360 Grad.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="115"/>
        <source>The gasket change must be a number of mm.</source>
        <translation>Die Änderung der Fußdichtung muss eine Zahl in mm sein.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="122"/>
        <source>%1 is not a number (the decimal separator is &apos;%2&apos;).</source>
        <translation>%1 ist keine Zahl (das Dezimaltrennzeichen ist &apos;%2&apos;).</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <location filename="../language.cpp" line="76"/>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="51"/>
        <source>&amp;Bore</source>
        <translation>Bohr&amp;ung</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="51"/>
        <source>Cylinder bore</source>
        <translation>Zylinderbohrung</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="52"/>
        <source>&amp;Stroke</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="52"/>
        <source>Piston stroke</source>
        <translation>Kolbenhub</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="53"/>
        <source>Con-&amp;rod</source>
        <translation>&amp;Pleuellänge</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="54"/>
        <source>Con-rod length, centre to centre</source>
        <translation>Pleuellänge, Mitte Auge bis Mitte Auge</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="55"/>
        <source>&amp;Deck height</source>
        <translation>Dec&amp;khöhe</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="56"/>
        <source>From the cylinder&apos;s top face down to the piston crown at TDC; negative when the crown stands above it</source>
        <translation>Von der Zylinderoberkante bis zum Kolbenboden im OT; negativ, wenn der Kolben übersteht</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="59"/>
        <source>Engine s&amp;peed</source>
        <translation>Dreh&amp;zahl</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="60"/>
        <source>For open times, time-areas and STA</source>
        <translation>Für Öffnungszeiten, Zeitquerschnitte und STA</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="61"/>
        <source>Base &amp;gasket change</source>
        <translation>&amp;Fußdichtung ändern</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="62"/>
        <source>A thicker gasket (positive) lifts the cylinder: every port&apos;s new timing is shown</source>
        <translation>Eine dickere Dichtung (positiv) hebt den Zylinder: die neue Steuerzeit jedes Kanals wird gezeigt</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="106"/>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="114"/>
        <source>Ports</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="213"/>
        <source>Edit %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="238"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="239"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="244"/>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="252"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="254"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="255"/>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="257"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="259"/>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Bilder (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="266"/>
        <source>&amp;Timing diagram…</source>
        <translation>&amp;Steuerdiagramm…</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="267"/>
        <source>Export timing diagram</source>
        <translation>Steuerdiagramm exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="268"/>
        <source>&amp;Area diagram…</source>
        <translation>&amp;Flächendiagramm…</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="269"/>
        <source>Export area diagram</source>
        <translation>Flächendiagramm exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="270"/>
        <source>&amp;Report (PDF, A4)…</source>
        <translation>&amp;Bericht (PDF, A4)…</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="271"/>
        <source>Report (PDF, &amp;Letter)…</source>
        <translation>Bericht (PDF, &amp;Letter)…</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="273"/>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="273"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="281"/>
        <source>Table as &amp;CSV…</source>
        <translation>Tabelle als &amp;CSV…</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="282"/>
        <source>Export table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="282"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="290"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="292"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="306"/>
        <source>&amp;Add port</source>
        <translation>&amp;Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="311"/>
        <source>Port %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="319"/>
        <source>Add port</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="321"/>
        <source>&amp;Duplicate port</source>
        <translation>Kanal &amp;duplizieren</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="329"/>
        <source> copy</source>
        <translation> Kopie</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="338"/>
        <source>Duplicate port</source>
        <translation>Kanal duplizieren</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="349"/>
        <source>Remove port</source>
        <translation>Kanal entfernen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="360"/>
        <source>Move port up</source>
        <translation>Kanal nach oben</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="362"/>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="371"/>
        <source>Move port down</source>
        <translation>Kanal nach unten</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="376"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="441"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="441"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="443"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="443"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="498"/>
        <source>Swept volume %1 cm³</source>
        <translation>Hubraum %1 cm³</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="499"/>
        <source>Exhaust STA %1 s/m, transfer STA %2 s/m</source>
        <translation>Auslass-STA %1 s/m, Überström-STA %2 s/m</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="503"/>
        <source>Blowdown %1° = %2 ms, STA %3 s/m</source>
        <translation>Vorauslass %1° = %2 ms, STA %3 s/m</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="506"/>
        <source>Blowdown: needs an exhaust and a transfer port</source>
        <translation>Vorauslass: braucht einen Auslass- und einen Überströmkanal</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="509"/>
        <source>Deck with the gasket change %1 mm</source>
        <translation>Deckhöhe mit geänderter Fußdichtung %1 mm</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="511"/>
        <source>%1: %2° with the gasket</source>
        <translation>%1: %2° mit der Fußdichtung</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="517"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="579"/>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="619"/>
        <source>The port plan has changes that are not saved. Save them?</source>
        <translation>Der Kanalplan hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="59"/>
        <source>rpm</source>
        <translation>1/min</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="340"/>
        <source>Re&amp;move port</source>
        <translation>Kanal &amp;entfernen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="351"/>
        <source>Move u&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
</context>
<context>
    <name>PortTableModel</name>
    <message>
        <location filename="../port_table_model.cpp" line="25"/>
        <source>Port</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="25"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="26"/>
        <source>Timing °</source>
        <translation>Steuerzeit °</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="26"/>
        <source>Edge mm</source>
        <translation>Oberkante mm</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="27"/>
        <source>Width mm</source>
        <translation>Breite mm</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="27"/>
        <source>Corner R mm</source>
        <translation>Eckradius mm</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="28"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="28"/>
        <source>Lower edge mm</source>
        <translation>Unterkante mm</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="29"/>
        <source>Wanted °</source>
        <translation>Soll °</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="29"/>
        <source>Opens °</source>
        <translation>Öffnet °</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="30"/>
        <source>Closes °</source>
        <translation>Schließt °</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="30"/>
        <source>Open ms</source>
        <translation>Offen ms</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="31"/>
        <source>Angle-area mm²·°</source>
        <translation>Winkelfläche mm²·°</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="31"/>
        <source>STA s/m</source>
        <translation>STA s/m</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="32"/>
        <source>File mm</source>
        <translation>Feilen mm</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="148"/>
        <source>A port needs a name.</source>
        <translation>Ein Kanal braucht einen Namen.</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="159"/>
        <source>The kind is %1 or %2.</source>
        <translation>Die Art ist %1 oder %2.</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="183"/>
        <source>Row %1, %2: must be a whole number from 1 to %3</source>
        <translation>Zeile %1, %2: muss eine ganze Zahl von 1 bis %3 sein</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="214"/>
        <source>Edit %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="223"/>
        <source>exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="223"/>
        <source>transfer</source>
        <translation>Überströmer</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../prompts.cpp" line="40"/>
        <source>Port plans (*.portplan.json)</source>
        <translation>Kanalpläne (*.portplan.json)</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="41"/>
        <source>Save port plan</source>
        <translation>Kanalplan speichern</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="42"/>
        <source>Open port plan</source>
        <translation>Kanalplan öffnen</translation>
    </message>
</context>
</TS>
