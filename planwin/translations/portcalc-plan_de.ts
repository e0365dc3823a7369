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
    <name>HelpTexts</name>
    <message>
        <location filename="../help_texts.cpp" line="22"/>
        <source>The engine: bore, stroke and con-rod in mm; the deck height is from the cylinder&apos;s top face down to the piston crown at TDC (negative when the crown stands above it); the engine speed in rpm.

Each port: its timing (crank degrees it stays open, symmetric about BDC) or its upper edge in mm below the top face; editing one moves the other. Width is chordal, across the bore; the corner radius rounds the top corners; count is how many identical ports (2 for a pair); the lower edge is optional.

Opens and closes are crank degrees after TDC. Angle-area is the open area integrated over the crank angle while the port is open (mm²·°); time-area is the same over time at the engine speed (mm²·s); STA is the time-area per swept volume (s/m). Blowdown is the angle from the first exhaust opening to the first transfer opening.

Wanted timing: the timing you aim at. File mm says how far to move the upper edge for it: negative moves the edge up, metal comes off; positive moves it down, metal must be added, or a base gasket that much thinner gives the same timing. The base gasket change shows every port&apos;s timing with a gasket that much thicker (positive) or thinner (negative).

Keys: typing edits the current cell, Tab and Shift+Tab move to the next cell, Enter commits and moves down, Escape cancels. Numbers use the decimal separator of your regional settings.</source>
        <translation>Der Motor: Bohrung, Hub und Pleuellänge in mm; die Deckhöhe reicht von der Zylinderoberkante hinab zum Kolbenboden im OT (negativ, wenn der Kolbenboden darüber steht); die Drehzahl in 1/min.

Jeder Kanal: seine Steuerzeit (Kurbelgrad, die er offen bleibt, symmetrisch zum UT) oder seine Oberkante in mm unter der Zylinderoberkante; wer das eine ändert, verschiebt das andere. Die Breite ist die Sehne quer über die Bohrung; der Eckradius rundet die oberen Ecken; die Anzahl sagt, wie viele gleiche Kanäle es gibt (2 für ein Paar); die Unterkante ist freiwillig.

Öffnet und schließt sind Kurbelgrad nach OT. Die Winkelfläche ist die offene Fläche über den Kurbelwinkel integriert, solange der Kanal offen ist (mm²·°); die Zeitfläche ist dasselbe über die Zeit bei der Drehzahl (mm²·s); STA ist die Zeitfläche je Hubraum (s/m). Der Vorauslass ist der Winkel von der ersten Auslassöffnung bis zur ersten Überströmöffnung.

Soll-Steuerzeit: die Steuerzeit, die Sie anstreben. Feilen mm sagt, wie weit die Oberkante dafür zu verschieben ist: negativ hebt die Kante an, Material kommt ab; positiv senkt sie, Material muss dazu, oder eine um so viel dünnere Fußdichtung gibt dieselbe Steuerzeit. Die Änderung der Fußdichtung zeigt die Steuerzeit jedes Kanals mit einer um so viel dickeren (positiv) oder dünneren (negativ) Dichtung.

Tasten: Tippen ändert die aktuelle Zelle, Tab und Umschalt+Tab gehen zur nächsten Zelle, Eingabe übernimmt und geht nach unten, Escape bricht ab. Zahlen schreiben Sie mit dem Dezimaltrennzeichen Ihrer Ländereinstellungen.</translation>
    </message>
    <message>
        <location filename="../help_texts.cpp" line="42"/>
        <source>portcalc-plan %1

The port plan of a two-stroke cylinder: every port&apos;s timing, areas and blowdown.

Copyright 2026 The portcalc developers. Licensed under the GNU General Public License, version 3 or later; there is no warranty.</source>
        <translation>portcalc-plan %1

Der Kanalplan eines Zweitaktzylinders: Steuerzeit, Flächen und Vorauslass jedes Kanals.

Copyright 2026 The portcalc developers. Lizenziert unter der GNU General Public License, Version 3 oder später; es gibt keine Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>PlanColumns</name>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="22"/>
        <source>Port</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="23"/>
        <source>The port&apos;s name, unique in the plan</source>
        <translation>Der Name des Kanals, einmalig im Plan</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="24"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="25"/>
        <source>Exhaust (also an auxiliary exhaust) or transfer (also a boost port)</source>
        <translation>Auslass (auch Hilfsauslass) oder Überströmer (auch Boostkanal)</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="26"/>
        <source>Timing °</source>
        <translation>Steuerzeit °</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="28"/>
        <source>Degrees of crank rotation the port stays open, symmetric about BDC</source>
        <translation>Grad Kurbeldrehung, die der Kanal offen bleibt, symmetrisch zum UT</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="29"/>
        <source>Edge mm</source>
        <translation>Oberkante mm</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="31"/>
        <source>The upper edge in mm below the cylinder&apos;s top face (the reference)</source>
        <translation>Die Oberkante in mm unter der Zylinderoberkante (dem Bezug)</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="32"/>
        <source>Width mm</source>
        <translation>Breite mm</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="34"/>
        <source>Chordal width in mm, measured across the bore</source>
        <translation>Sehnenbreite in mm, quer über die Bohrung gemessen</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="35"/>
        <source>Corner R mm</source>
        <translation>Eckradius mm</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="37"/>
        <source>Radius of the top corners in mm, at most half the width</source>
        <translation>Radius der oberen Ecken in mm, höchstens die halbe Breite</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="38"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="40"/>
        <source>How many identical ports: 2 for a pair</source>
        <translation>Wie viele gleiche Kanäle: 2 für ein Paar</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="41"/>
        <source>Lower edge mm</source>
        <translation>Unterkante mm</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="43"/>
        <source>The lower edge in mm below the reference; empty: below anything the crown uncovers</source>
        <translation>Die Unterkante in mm unter dem Bezug; leer: unter allem, was der Kolbenboden freigibt</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="45"/>
        <source>Wanted °</source>
        <translation>Soll °</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="47"/>
        <source>The timing aimed at, in degrees: File mm says how to get there</source>
        <translation>Die angestrebte Steuerzeit in Grad: Feilen mm sagt, wie man hinkommt</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="48"/>
        <source>Opens °</source>
        <translation>Öffnet °</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="50"/>
        <source>Crank degrees after TDC where the port opens</source>
        <translation>Kurbelgrad nach OT, bei denen der Kanal öffnet</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="51"/>
        <source>Closes °</source>
        <translation>Schließt °</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="53"/>
        <source>Crank degrees after TDC where the port closes</source>
        <translation>Kurbelgrad nach OT, bei denen der Kanal schließt</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="54"/>
        <source>Open ms</source>
        <translation>Offen ms</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="56"/>
        <source>How long the port is open at the engine speed, in ms</source>
        <translation>Wie lange der Kanal bei der Drehzahl offen ist, in ms</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="57"/>
        <source>Angle-area mm²·°</source>
        <translation>Winkelfläche mm²·°</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="59"/>
        <source>The open area integrated over the crank angle while the port is open, all ports of the row together, mm²·°</source>
        <translation>Die offene Fläche über den Kurbelwinkel integriert, solange der Kanal offen ist, alle Kanäle der Zeile zusammen, mm²·°</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="61"/>
        <source>Time-area mm²·s</source>
        <translation>Zeitfläche mm²·s</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="63"/>
        <source>The angle-area over the time of one degree: open area × time, mm²·s</source>
        <translation>Die Winkelfläche mal der Dauer eines Grades: offene Fläche × Zeit, mm²·s</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="64"/>
        <source>STA s/m</source>
        <translation>STA s/m</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="66"/>
        <source>Specific time-area: the time-area per swept volume, s/m</source>
        <translation>Spezifische Zeitfläche: die Zeitfläche je Hubraum, s/m</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="67"/>
        <source>With gasket °</source>
        <translation>Mit Dichtung °</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="69"/>
        <source>The port&apos;s timing with the base gasket change</source>
        <translation>Die Steuerzeit des Kanals mit der geänderten Fußdichtung</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="70"/>
        <source>File mm</source>
        <translation>Feilen mm</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="72"/>
        <source>How far to move the upper edge for the wanted timing, mm: negative moves it up (remove metal)</source>
        <translation>Wie weit die Oberkante für die Soll-Steuerzeit zu verschieben ist, mm: negativ hebt sie an (Material abtragen)</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="74"/>
        <source>or gasket mm</source>
        <translation>oder Dichtung mm</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="76"/>
        <source>Or the base gasket change that gives the wanted timing, mm</source>
        <translation>Oder die Änderung der Fußdichtung, die die Soll-Steuerzeit gibt, mm</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="80"/>
        <source>Exhaust STA %1 s/m, transfer STA %2 s/m</source>
        <translation>Auslass-STA %1 s/m, Überström-STA %2 s/m</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="81"/>
        <source>Blowdown %1 ° = %2 ms, angle-area %3 mm²·°, STA %4 s/m</source>
        <translation>Vorauslass %1 ° = %2 ms, Winkelfläche %3 mm²·°, STA %4 s/m</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="82"/>
        <source>Blowdown: needs an exhaust and a transfer port</source>
        <translation>Vorauslass: braucht einen Auslass- und einen Überströmkanal</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="83"/>
        <source>Deck with the gasket change %1 mm</source>
        <translation>Deckhöhe mit geänderter Fußdichtung %1 mm</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="101"/>
        <source>exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <location filename="../../plan/plan_columns.cpp" line="101"/>
        <source>transfer</source>
        <translation>Überströmer</translation>
    </message>
</context>
<context>
    <name>PlanDiagrams</name>
    <message>
        <location filename="../plan_diagrams.cpp" line="130"/>
        <source>Crank circle, TDC at the top, turning clockwise</source>
        <translation>Kurbelkreis, OT oben, Drehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="139"/>
        <source>TDC</source>
        <translation>OT</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="140"/>
        <location filename="../plan_diagrams.cpp" line="352"/>
        <source>BDC</source>
        <translation>UT</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="176"/>
        <source>Exhaust port %1: opens %2, closes %3</source>
        <translation>Auslasskanal %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="177"/>
        <source>Transfer port %1: opens %2, closes %3</source>
        <translation>Überströmkanal %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="200"/>
        <source>%1: %2 – %3</source>
        <translation>%1: %2 – %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="225"/>
        <source>Blowdown: from %1 to %2, %3</source>
        <translation>Vorauslass: von %1 bis %2, %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="268"/>
        <source>Axes: crank angle %1° to %2°, open area 0 to %3 mm²</source>
        <translation>Achsen: Kurbelwinkel %1° bis %2°, offene Fläche 0 bis %3 mm²</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="285"/>
        <source>crank angle after TDC, °</source>
        <translation>Kurbelwinkel nach OT, °</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="287"/>
        <source>open area, mm²</source>
        <translation>offene Fläche, mm²</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="304"/>
        <source>Blowdown: the exhaust area from %1 to %2, %3</source>
        <translation>Vorauslass: die Auslassfläche von %1 bis %2, %3</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="329"/>
        <source>Summed exhaust area against crank angle</source>
        <translation>Summe der Auslassflächen über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="331"/>
        <source>Summed transfer area against crank angle</source>
        <translation>Summe der Überströmflächen über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="347"/>
        <source>EO %1</source>
        <translation>AÖ %1</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="350"/>
        <source>TO %1</source>
        <translation>ÜÖ %1</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="371"/>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="375"/>
        <source>exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="376"/>
        <source>transfer</source>
        <translation>Überströmer</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="377"/>
        <source>blowdown</source>
        <translation>Vorauslass</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="408"/>
        <source>The diagram cannot be drawn.</source>
        <translation>Das Diagramm kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="430"/>
        <source>Timing diagram</source>
        <translation>Steuerdiagramm</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="457"/>
        <source>Open area against crank angle</source>
        <translation>Offene Fläche über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="477"/>
        <source>%1°: exhaust %2 mm², transfer %3 mm²</source>
        <translation>%1°: Auslass %2 mm², Überströmer %3 mm²</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="233"/>
        <source>blowdown %1</source>
        <translation>Vorauslass %1</translation>
    </message>
</context>
<context>
    <name>PlanExport</name>
    <message>
        <location filename="../plan_export.cpp" line="44"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="103"/>
        <location filename="../plan_export.cpp" line="107"/>
        <location filename="../plan_export.cpp" line="110"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="121"/>
        <source>Timing diagram</source>
        <translation>Steuerdiagramm</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="121"/>
        <source>Open area against crank angle</source>
        <translation>Offene Fläche über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="150"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="147"/>
        <source>%1: export as .png, .svg or .pdf</source>
        <translation>%1: exportiert wird als .png, .svg oder .pdf</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="166"/>
        <source>Port plan %1</source>
        <translation>Kanalplan %1</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="184"/>
        <source>Port plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="187"/>
        <source>Bore %1 mm, stroke %2 mm, con-rod %3 mm, deck height %4 mm, %5 rpm; swept volume %6 cm³</source>
        <translation>Bohrung %1 mm, Hub %2 mm, Pleuel %3 mm, Deckhöhe %4 mm, %5 1/min; Hubraum %6 cm³</translation>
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
        <location filename="../plan_messages.cpp" line="76"/>
        <source>%1 would never close: its upper edge would be above the crown at TDC</source>
        <translation>%1 würde nie schließen: seine Oberkante läge über dem Kolbenboden im OT</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="79"/>
        <source>%1 would never open: its upper edge would be below the crown at BDC</source>
        <translation>%1 würde nie öffnen: seine Oberkante läge unter dem Kolbenboden im UT</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="98"/>
        <source>Row %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="103"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="122"/>
        <source>With this gasket change %1 would never close: its upper edge would be above the crown at TDC.</source>
        <translation>Mit dieser Fußdichtung würde %1 nie schließen: seine Oberkante läge über dem Kolbenboden im OT.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="125"/>
        <source>With this gasket change %1 would never open: its upper edge would be below the crown at BDC.</source>
        <translation>Mit dieser Fußdichtung würde %1 nie öffnen: seine Oberkante läge unter dem Kolbenboden im UT.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="127"/>
        <source>No port is named %1.</source>
        <translation>Kein Kanal heißt %1.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="130"/>
        <source>The wanted timing is between 0 and 360 degrees.</source>
        <translation>Die Soll-Steuerzeit liegt zwischen 0 und 360 Grad.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="131"/>
        <source>The gasket change must be a number of mm.</source>
        <translation>Die Änderung der Fußdichtung muss eine Zahl in mm sein.</translation>
    </message>
    <message>
        <location filename="../plan_messages.cpp" line="138"/>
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
        <location filename="../plan_window.cpp" line="56"/>
        <source>&amp;Bore</source>
        <translation>Bohr&amp;ung</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="56"/>
        <source>Cylinder bore</source>
        <translation>Zylinderbohrung</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="57"/>
        <source>&amp;Stroke</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="57"/>
        <source>Piston stroke</source>
        <translation>Kolbenhub</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="58"/>
        <source>Con-&amp;rod</source>
        <translation>&amp;Pleuellänge</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="59"/>
        <source>Con-rod length, centre to centre</source>
        <translation>Pleuellänge, Mitte Auge bis Mitte Auge</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="60"/>
        <source>&amp;Deck height</source>
        <translation>Dec&amp;khöhe</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="61"/>
        <source>From the cylinder&apos;s top face down to the piston crown at TDC; negative when the crown stands above it</source>
        <translation>Von der Zylinderoberkante bis zum Kolbenboden im OT; negativ, wenn der Kolben übersteht</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="64"/>
        <source>Engine s&amp;peed</source>
        <translation>Dreh&amp;zahl</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="65"/>
        <source>For open times, time-areas and STA</source>
        <translation>Für Öffnungszeiten, Zeitquerschnitte und STA</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="66"/>
        <source>Base &amp;gasket change</source>
        <translation>&amp;Fußdichtung ändern</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="67"/>
        <source>A thicker gasket (positive) lifts the cylinder: every port&apos;s new timing is shown</source>
        <translation>Eine dickere Dichtung (positiv) hebt den Zylinder: die neue Steuerzeit jedes Kanals wird gezeigt</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="116"/>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="124"/>
        <source>Ports</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="248"/>
        <source>Plan na&amp;me</source>
        <translation>Plan&amp;name</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="249"/>
        <source>The name of the cylinder: it titles the report</source>
        <translation>Der Name des Zylinders: er steht über dem Bericht</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="250"/>
        <source>Plan name</source>
        <translation>Name des Plans</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="297"/>
        <source>More than %1 characters were pasted; the rest was cut, so the entry is not taken.</source>
        <translation>Mehr als %1 Zeichen wurden eingefügt; der Rest wurde abgeschnitten, darum wird der Eintrag nicht übernommen.</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="320"/>
        <source>Edit %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="338"/>
        <source>Edit plan name</source>
        <translation>Namen des Plans ändern</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="77"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="78"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="83"/>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="91"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="93"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="94"/>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="96"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="98"/>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Bilder (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="105"/>
        <source>&amp;Timing diagram…</source>
        <translation>&amp;Steuerdiagramm…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="106"/>
        <source>Export timing diagram</source>
        <translation>Steuerdiagramm exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="107"/>
        <source>&amp;Area diagram…</source>
        <translation>&amp;Flächendiagramm…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="108"/>
        <source>Export area diagram</source>
        <translation>Flächendiagramm exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="109"/>
        <source>&amp;Report (PDF, A4)…</source>
        <translation>&amp;Bericht (PDF, A4)…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="110"/>
        <source>Report (PDF, &amp;Letter)…</source>
        <translation>Bericht (PDF, &amp;Letter)…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="112"/>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="112"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="120"/>
        <source>Table as &amp;CSV…</source>
        <translation>Tabelle als &amp;CSV…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="121"/>
        <source>Export table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="121"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="129"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="134"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="149"/>
        <source>&amp;Add port</source>
        <translation>&amp;Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="153"/>
        <source>Port %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="151"/>
        <source>Add port</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="158"/>
        <source>&amp;Duplicate port</source>
        <translation>Kanal &amp;duplizieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="163"/>
        <source> copy</source>
        <translation> Kopie</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="159"/>
        <source>Duplicate port</source>
        <translation>Kanal duplizieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="168"/>
        <source>Remove port</source>
        <translation>Kanal entfernen</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="173"/>
        <source>Move port up</source>
        <translation>Kanal nach oben</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="178"/>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="179"/>
        <source>Move port down</source>
        <translation>Kanal nach unten</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="190"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="205"/>
        <source>&amp;Help</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="206"/>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="207"/>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="208"/>
        <source>&amp;About portcalc-plan</source>
        <translation>Ü&amp;ber portcalc-plan</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="209"/>
        <source>About portcalc-plan</source>
        <translation>Über portcalc-plan</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="399"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="399"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="401"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="401"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="458"/>
        <source>Swept volume %1 cm³</source>
        <translation>Hubraum %1 cm³</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="464"/>
        <source>%1: %2° with the gasket</source>
        <translation>%1: %2° mit der Fußdichtung</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="469"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../plan_window_files.cpp" line="107"/>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <location filename="../plan_window_files.cpp" line="147"/>
        <source>The port plan has changes that are not saved. Save them?</source>
        <translation>Der Kanalplan hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="64"/>
        <source>rpm</source>
        <translation>1/min</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="167"/>
        <source>Re&amp;move port</source>
        <translation>Kanal &amp;entfernen</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="172"/>
        <source>Move u&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
</context>
<context>
    <name>PortTableModel</name>
    <message>
        <location filename="../port_table_model.cpp" line="190"/>
        <source>A port needs a name.</source>
        <translation>Ein Kanal braucht einen Namen.</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="201"/>
        <source>The kind is %1 or %2.</source>
        <translation>Die Art ist %1 oder %2.</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="225"/>
        <source>Row %1, %2: must be a whole number from 1 to %3</source>
        <translation>Zeile %1, %2: muss eine ganze Zahl von 1 bis %3 sein</translation>
    </message>
    <message>
        <location filename="../port_table_model.cpp" line="251"/>
        <source>Edit %1</source>
        <translation>%1 ändern</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../prompts.cpp" line="45"/>
        <source>Port plans (*.portplan.json)</source>
        <translation>Kanalpläne (*.portplan.json)</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="46"/>
        <source>Save port plan</source>
        <translation>Kanalplan speichern</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="47"/>
        <source>Open port plan</source>
        <translation>Kanalplan öffnen</translation>
    </message>
</context>
</TS>
