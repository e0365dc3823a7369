<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DegreeWheel</name>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="49"/>
        <source>%1 opens %2° %3</source>
        <translation>%1 öffnet %2° %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="50"/>
        <source>%1 open %2° %3</source>
        <translation>%1 öffnen %2° %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="51"/>
        <source>%1 closes %2° %3</source>
        <translation>%1 schließt %2° %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="52"/>
        <source>%1 close %2° %3</source>
        <translation>%1 schließen %2° %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="55"/>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="196"/>
        <source>ATDC</source>
        <translation>n. OT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="56"/>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="199"/>
        <source>BTDC</source>
        <translation>v. OT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="86"/>
        <source>Ignition %1° BTDC</source>
        <translation>Zündung %1° v. OT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="99"/>
        <source>must be from %1 to %2 mm</source>
        <translation>muss von %1 bis %2 mm sein</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="105"/>
        <source>must be from %1 to %2 degrees before TDC</source>
        <translation>muss von %1 bis %2 Grad vor OT sein</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="124"/>
        <source>is no number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="168"/>
        <source>Degree wheel %1</source>
        <translation>Gradscheibe %1</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="175"/>
        <source>Ø %1 mm: the crank turns clockwise as seen; degrees from TDC both ways</source>
        <translation>Ø %1 mm: die Kurbelwelle dreht sich im Uhrzeigersinn; Grad vom OT in beide Richtungen</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="181"/>
        <source>Degrees from TDC</source>
        <translation>Grad vom OT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="190"/>
        <source>TDC</source>
        <translation>OT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="191"/>
        <source>BDC</source>
        <translation>UT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/degree_wheel.cpp" line="235"/>
        <source>100 mm at 1:1: measure it on the print</source>
        <translation>100 mm bei 1:1: auf dem Ausdruck nachmessen</translation>
    </message>
</context>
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
    <name>EngineParts</name>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="46"/>
        <source>Geometric CR</source>
        <translation>Geometrische Verdichtung</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="135"/>
        <location filename="../../plan/words/engine_part_list.cpp" line="47"/>
        <source>Trapped CR</source>
        <translation>Effektive Verdichtung</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="130"/>
        <source>Head volume cm³</source>
        <translation>Brennraumvolumen cm³</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="132"/>
        <source>The volume above the crown at TDC, measured to the plug hole, squish gap included; or give the trapped CR</source>
        <translation>Das Volumen über dem Kolbenboden im OT, bis zum Kerzenloch ausgelitert, Quetschspalt eingeschlossen; oder die effektive Verdichtung angeben</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="136"/>
        <source>The trapped compression ratio the head should give, counted from the exhaust&apos;s top edge; the head volume follows</source>
        <translation>Die effektive Verdichtung, die der Kopf ergeben soll, ab der Oberkante des Auslasses gezählt; das Brennraumvolumen folgt daraus</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="140"/>
        <source>Squish area ratio</source>
        <translation>Quetschflächenanteil</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="141"/>
        <source>The squish band&apos;s area over the bore&apos;s, between 0 and 1</source>
        <translation>Fläche der Quetschkante durch Bohrungsfläche, zwischen 0 und 1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="145"/>
        <source>Crown to squish band at TDC</source>
        <translation>Kolbenboden bis Quetschkante im OT</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="148"/>
        <source>Crankcase volume cm³</source>
        <translation>Kurbelgehäusevolumen cm³</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="149"/>
        <source>The crankcase with the piston at BDC: the crankcase compression ratio</source>
        <translation>Das Kurbelgehäuse mit dem Kolben im UT: die Kurbelgehäuseverdichtung</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="144"/>
        <source>Squish clearance %1</source>
        <translation>Quetschspalt %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="152"/>
        <source>Header diameter %1</source>
        <translation>Krümmer Ø %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="153"/>
        <source>Empty: 1.15 × the open area of the exhaust ports at BDC</source>
        <translation>Leer: 1,15 × die offene Fläche der Auslasskanäle im UT</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="156"/>
        <source>Diffuser half-angle °</source>
        <translation>Diffusor-Halbwinkel °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="157"/>
        <source>Wall to axis; Jennings&apos; 8° included taper is 4</source>
        <translation>Wand zur Achse; Jennings&apos; 8° Gesamtwinkel sind 4</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="160"/>
        <source>Baffle half-angle °</source>
        <translation>Gegenkonus-Halbwinkel °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="161"/>
        <source>Wall to axis; 10 is a starting point</source>
        <translation>Wand zur Achse; 10 ist ein Ausgangswert</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="164"/>
        <source>Gas temperature °C</source>
        <translation>Gastemperatur °C</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="165"/>
        <source>Empty: Jennings&apos; wave at 1,700 ft/s; given: the wave at √(1.4 · 287 · T), T in kelvin</source>
        <translation>Leer: Jennings&apos; Welle mit 1.700 ft/s; angegeben: die Welle mit √(1,4 · 287 · T), T in Kelvin</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="169"/>
        <source>Weld allowance %1</source>
        <translation>Schweißzugabe %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="170"/>
        <source>A strip along one straight edge of each cone&apos;s flat pattern, to lap or weld; empty: none</source>
        <translation>Ein Streifen an einer geraden Kante jeder Konus-Abwicklung, zum Überlappen oder Schweißen; leer: keiner</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="48"/>
        <source>Head volume</source>
        <translation>Brennraumvolumen</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="49"/>
        <source>Swept volume</source>
        <translation>Hubraum</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="50"/>
        <source>Trapped volume</source>
        <translation>Eingeschlossenes Hubvolumen</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="51"/>
        <source>Exhaust edge below TDC</source>
        <translation>Auslasskante unter OT</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="53"/>
        <source>Exhaust closes, ° before TDC</source>
        <translation>Auslass schließt, ° vor OT</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="57"/>
        <source>Crankcase CR</source>
        <translation>Kurbelgehäuseverdichtung</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="62"/>
        <source>Bowl diameter</source>
        <translation>Brennraummulde Ø</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="63"/>
        <source>Squish velocity, peak</source>
        <translation>Quetschgeschwindigkeit, Spitze</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="65"/>
        <source>Peak, ° before TDC</source>
        <translation>Spitze, ° vor OT</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="67"/>
        <source>Squish kinetic energy</source>
        <translation>Kinetische Energie der Quetschströmung</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="69"/>
        <source>Squish worked out every</source>
        <translation>Quetschung gerechnet alle</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="78"/>
        <source>Tuned length (port to reflection point)</source>
        <translation>Resonanzlänge (Kanal bis Reflexionspunkt)</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="80"/>
        <source>Header diameter D1</source>
        <translation>Krümmer Ø D1</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="81"/>
        <source>Belly diameter D2</source>
        <translation>Bauch Ø D2</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="82"/>
        <source>Stinger diameter D3</source>
        <translation>Endrohr Ø D3</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="83"/>
        <source>Header length</source>
        <translation>Krümmerlänge</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="84"/>
        <source>Diffuser length</source>
        <translation>Diffusorlänge</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="85"/>
        <source>Belly length</source>
        <translation>Bauchlänge</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="86"/>
        <source>Baffle length</source>
        <translation>Gegenkonuslänge</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="87"/>
        <source>Stinger length</source>
        <translation>Endrohrlänge</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="88"/>
        <source>Port to baffle</source>
        <translation>Kanal bis Gegenkonus</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="89"/>
        <source>Diffuser half-angle</source>
        <translation>Diffusor-Halbwinkel</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="91"/>
        <source>Baffle half-angle</source>
        <translation>Gegenkonus-Halbwinkel</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="93"/>
        <source>Exhaust duration</source>
        <translation>Auslasssteuerzeit</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="95"/>
        <source>Engine speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="96"/>
        <source>Wave speed</source>
        <translation>Wellengeschwindigkeit</translation>
    </message>
    <message>
        <location filename="../../plan/words/engine_part_list.cpp" line="100"/>
        <source>Gas temperature</source>
        <translation>Gastemperatur</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/engine_part_drawings.cpp" line="15"/>
        <source>The plan has no pipe: type into one of the pipe&apos;s fields under Head and pipe to lay one out.</source>
        <translation>Der Plan hat keinen Auspuff: eines der Auspufffelder unter Kopf und Auspuff ausfüllen, um einen auszulegen.</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <location filename="../help_texts.cpp" line="22"/>
        <source>The engine: bore, stroke and con-rod in mm (or inches: View ▸ Lengths in inches); the deck height is from the cylinder&apos;s top face down to the piston crown at TDC (negative when the crown stands above it); the engine speed in rpm.

Each port: its timing (crank degrees it stays open, symmetric about BDC) or its upper edge in mm below the top face; editing one moves the other. Width is chordal, across the bore; the corner radius rounds the top corners; count is how many identical ports (2 for a pair); the lower edge is optional. The shape as cut: Lower R rounds the corners at the lower edge (it needs one), Bridge splits the window into two with the same corners, and Upsweep (below 90°) counts the open area times its cosine, the area square to the gas&apos;s path.

An inlet is a piston-port intake: the skirt opens it before TDC and closes it after, symmetric about TDC. Its timing places its lower edge; its edge is that lower edge in mm below the skirt&apos;s lower edge with the piston at TDC, and its lower-edge column holds its upper edge in the same measure. Filing its lower edge down (positive File mm) lengthens the timing. The intake STA is given beside the exhaust&apos;s and the transfers&apos;; the port map draws inlets where the skirt length (crown to the skirt&apos;s lower edge) is given. Disc valves and reeds are not modelled.

Opens and closes are crank degrees after TDC. Angle-area is the open area integrated over the crank angle while the port is open (mm²·°); time-area is the same over time at the engine speed (mm²·s); STA is the time-area per swept volume (s/m). Blowdown is the angle from the first exhaust opening to the first transfer opening.

Wanted timing: the timing you aim at. File mm says how far to move the upper edge for it: negative moves the edge up, metal comes off; positive moves it down, metal must be added, or a base gasket that much thinner gives the same timing. The base gasket change shows every port&apos;s timing with a gasket that much thicker (positive) or thinner (negative).

STA is the port&apos;s open area integrated over its whole open period (the blowdown&apos;s from exhaust opening to transfer opening), times the time of one degree, divided by the swept volume. View ▸ Reference figures holds it against Jennings&apos; bands shipped with portcalc (from his Cycle magazine article; the plan&apos;s figures are then taken as he took them: each port&apos;s area open half-way in crank angle between its opening and BDC, times its whole open time, divided by the swept volume) or against a saved cylinder: their ratio, the engine speed at which this plan&apos;s ports give the reference&apos;s figure (at each end of the band and at its middle), and whether the plan is below, within or above the band.

Before and after: Edit ▸ Set as baseline (Ctrl+B) keeps the plan as it is; every change is then shown beside the value, in the totals (blowdown 32° → 33°) and as a dashed ghost on both diagrams. Edit ▸ Compare with file takes a saved plan as the baseline. The baseline is saved with the plan.

A change previewed: select a port with a wanted timing, or type a base gasket change; the panel says what to do at the bench and the diagrams show the result dotted. F9 applies it as one step.

The port map (View ▸ Port map, Ctrl+2) shows the wall unrolled, each port at its place around the bore (the Place column, degrees from the middle of the exhaust side; a pair at ±). Click a port to select its row, drag it to move it. File ▸ Export ▸ Port map (Ctrl+Shift+P) writes it at 1:1 for marking the cylinder; measure the 100 mm bar on the print. Ctrl+P writes the shop sheet.

Head and pipe (View ▸ Head and pipe, Ctrl+4): type the head volume you measured (to the plug hole, squish gap included) or the trapped CR you want, the squish band&apos;s area ratio and clearance, and the crankcase volume at BDC; the geometric, trapped and crankcase compression ratios, the squish velocity (Blair&apos;s method) and its energy follow, trapped from the exhaust that closes last. The tuned pipe follows Jennings from the exhaust timing and the engine speed, or the wave speed of a gas temperature you give; cone angles are half-angles, and an empty header diameter is sized by the exhaust ports. File ▸ Export writes the cones flat at 1:1 and a degree wheel of the diameter and ignition you give, as portcalc-cli pipe --patterns and portcalc-cli wheel do.

Lengths: View ▸ Lengths in mm or in inches chooses the unit every length is typed and shown in: the engine, the ports&apos; edges, widths and radii, what to file, the head and the pipe, the port map&apos;s labels. It is saved with the plan; it is how the plan is read, not a change of it, so Undo leaves it as it is. The file keeps millimetres, and the drawings stay at 1:1 with their 100 mm bar.

Keys: typing edits the current cell, Tab and Shift+Tab move to the next cell, Enter commits and moves down, Escape cancels, Delete clears the cell; Ctrl+Delete removes the port. Ctrl+1 to Ctrl+4 show the diagrams, the port map, the reference figures and the head and pipe. Numbers use the decimal separator of your regional settings.</source>
        <translation>Der Motor: Bohrung, Hub und Pleuellänge in mm (oder Zoll: Ansicht ▸ Längen in Zoll); die Deckhöhe reicht von der Zylinderoberkante hinab zum Kolbenboden im OT (negativ, wenn der Kolbenboden darüber steht); die Drehzahl in 1/min.

Jeder Kanal: seine Steuerzeit (Kurbelgrad, die er offen bleibt, symmetrisch zum UT) oder seine Oberkante in mm unter der Zylinderoberkante; wer das eine ändert, verschiebt das andere. Die Breite ist die Sehne quer über die Bohrung; der Eckradius rundet die oberen Ecken; die Anzahl sagt, wie viele gleiche Kanäle es gibt (2 für ein Paar); die Unterkante ist freiwillig. Die Form wie gefräst: Eckradius unten rundet die Ecken an der Unterkante (er braucht eine), Steg teilt das Fenster in zwei mit denselben Ecken, und Anstellwinkel (unter 90°) zählt die offene Fläche mal dessen Kosinus, die Fläche senkrecht zum Weg des Gases.

Ein Einlass ist ein kolbengesteuerter Einlass: das Kolbenhemd öffnet ihn vor dem OT und schließt ihn danach, symmetrisch zum OT. Seine Steuerzeit legt seine Unterkante fest; seine Kante ist diese Unterkante in mm unter der Unterkante des Kolbenhemds bei Kolben im OT, und seine Spalte Unterkante hält seine Oberkante im selben Maß. Die Unterkante tiefer feilen (Feilen mm positiv) verlängert die Steuerzeit. Die Einlass-STA steht neben der von Auslass und Überströmern; die Kanalabwicklung zeichnet Einlässe, wo die Kolbenhemdlänge (Kolbenboden bis Unterkante des Kolbenhemds) angegeben ist. Drehschieber und Membranen sind nicht abgebildet.

Öffnet und schließt sind Kurbelgrad nach OT. Die Winkelfläche ist die offene Fläche über den Kurbelwinkel integriert, solange der Kanal offen ist (mm²·°); die Zeitfläche ist dasselbe über die Zeit bei der Drehzahl (mm²·s); STA ist die Zeitfläche je Hubraum (s/m). Der Vorauslass ist der Winkel von der ersten Auslassöffnung bis zur ersten Überströmöffnung.

Soll-Steuerzeit: die Steuerzeit, die Sie anstreben. Feilen mm sagt, wie weit die Oberkante dafür zu verschieben ist: negativ hebt die Kante an, Material kommt ab; positiv senkt sie, Material muss dazu, oder eine um so viel dünnere Fußdichtung gibt dieselbe Steuerzeit. Die Änderung der Fußdichtung zeigt die Steuerzeit jedes Kanals mit einer um so viel dickeren (positiv) oder dünneren (negativ) Dichtung.

STA ist die offene Kanalfläche, integriert über die ganze Öffnungszeit (beim Vorauslass von Auslass öffnet bis Überström öffnet), mal der Zeit eines Grades, geteilt durch den Hubraum. Ansicht ▸ Vergleichswerte stellt sie den mit portcalc gelieferten Bereichen von Jennings gegenüber (aus seinem Artikel in Cycle; die Werte des Plans werden dann genommen wie bei ihm: die offene Fläche jedes Kanals auf halbem Kurbelwinkel zwischen seinem Öffnen und dem UT, mal seiner ganzen Öffnungszeit, geteilt durch den Hubraum) oder einem gespeicherten Zylinder: das Verhältnis, die Drehzahl, bei der die Kanäle dieses Plans den Vergleichswert ergeben (an beiden Enden des Bereichs und in seiner Mitte), und ob der Plan unter, in oder über dem Bereich liegt.

Vorher und nachher: Bearbeiten ▸ Als Basis setzen (Strg+B) hält den Plan fest, wie er ist; jede Änderung steht dann neben dem Wert, in den Summen (Vorauslass 32° → 33°) und gestrichelt in beiden Diagrammen. Bearbeiten ▸ Mit Datei vergleichen nimmt einen gespeicherten Plan als Basis. Die Basis wird mit dem Plan gespeichert.

Vorschau einer Änderung: einen Kanal mit Soll-Steuerzeit wählen oder eine Fußdichtungsänderung eingeben; die Vorschau sagt, was an der Werkbank zu tun ist, und die Diagramme zeigen das Ergebnis gepunktet. F9 führt sie als ein Schritt aus.

Die Kanalabwicklung (Ansicht ▸ Kanalabwicklung, Strg+2) zeigt die abgewickelte Zylinderwand, jeden Kanal an seiner Lage am Umfang (Spalte Lage, Grad von der Mitte der Auslassseite; ein Paar bei ±). Einen Kanal anklicken wählt seine Zeile, ziehen verschiebt ihn. Datei ▸ Exportieren ▸ Kanalabwicklung (Strg+Umschalt+P) schreibt sie 1:1 zum Anreißen des Zylinders; den 100-mm-Balken auf dem Ausdruck nachmessen. Strg+P schreibt das Werkstattblatt.

Kopf und Auspuff (Ansicht ▸ Kopf und Auspuff, Strg+4): das gemessene Brennraumvolumen (bis zum Kerzenloch, Quetschspalt eingeschlossen) oder die gewünschte effektive Verdichtung eingeben, Flächenanteil und Spalt der Quetschkante und das Kurbelgehäusevolumen im UT; geometrische, effektive und Kurbelgehäuseverdichtung, die Quetschgeschwindigkeit (nach Blair) und ihre Energie folgen, eingeschlossen ab dem Auslass, der zuletzt schließt. Der Resonanzauspuff folgt Jennings aus der Auslasssteuerzeit und der Drehzahl, oder der Wellengeschwindigkeit einer angegebenen Gastemperatur; Konuswinkel sind Halbwinkel, ein leerer Krümmerdurchmesser richtet sich nach den Auslasskanälen. Datei ▸ Exportieren schreibt die Konen abgewickelt bei 1:1 und eine Gradscheibe mit dem Durchmesser und der Zündung, die Sie angeben, wie portcalc-cli pipe --patterns und portcalc-cli wheel.

Längen: Ansicht ▸ Längen in mm oder in Zoll wählt die Einheit, in der jede Länge eingegeben und gezeigt wird: der Motor, Kanten, Breiten und Radien der Kanäle, was zu feilen ist, Kopf und Auspuff, die Beschriftung der Kanalabwicklung. Sie wird mit dem Plan gespeichert; sie ist die Art, den Plan zu lesen, keine Änderung an ihm, daher lässt Rückgängig sie, wie sie ist. Die Datei behält Millimeter, und die Zeichnungen bleiben bei 1:1 mit ihrem 100-mm-Balken.

Tasten: Tippen ändert die aktuelle Zelle, Tab und Umschalt+Tab gehen zur nächsten Zelle, Eingabe übernimmt und geht nach unten, Escape bricht ab, Entf leert die Zelle; Strg+Entf entfernt den Kanal. Strg+1 bis Strg+4 zeigen die Diagramme, die Kanalabwicklung, die Vergleichswerte und Kopf und Auspuff. Zahlen schreiben Sie mit dem Dezimaltrennzeichen Ihrer Ländereinstellungen.</translation>
    </message>
    <message>
        <location filename="../help_texts.cpp" line="81"/>
        <source>portcalc-plan %1

The port plan of a two-stroke cylinder: every port&apos;s timing, areas and blowdown.

Copyright 2026 The portcalc developers. Licensed under the GNU General Public License, version 3 or later; there is no warranty.</source>
        <translation>portcalc-plan %1

Der Kanalplan eines Zweitaktzylinders: Steuerzeit, Flächen und Vorauslass jedes Kanals.

Copyright 2026 The portcalc developers. Lizenziert unter der GNU General Public License, Version 3 oder später; es gibt keine Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>PipeDrawing</name>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="95"/>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="191"/>
        <source>Diffuser</source>
        <translation>Diffusor</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="97"/>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="193"/>
        <source>Baffle</source>
        <translation>Gegenkonus</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="136"/>
        <source>half-angle %1°</source>
        <translation>Halbwinkel %1°</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="118"/>
        <source>%1: radii %2 and %3 %8, %4°; rolls to Ø %5 and %6 %8 over %7 %8</source>
        <translation>%1: Radien %2 und %3 %8, %4°; gerollt Ø %5 und %6 %8 auf %7 %8</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="131"/>
        <source>R %1, r %2 %4, %3°</source>
        <translation>R %1, r %2 %4, %3°</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="143"/>
        <source>%1 %2 to lap or weld</source>
        <translation>%1 %2 zum Überlappen oder Schweißen</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="153"/>
        <source>Pipe cones at 1:1</source>
        <translation>Auspuffkonen bei 1:1</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="158"/>
        <source>Cut on the lines; roll each so the arcs meet. Angles are half-angles.</source>
        <translation>Auf den Linien ausschneiden; so rollen, dass die Kanten aufeinandertreffen. Winkel sind Halbwinkel.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="164"/>
        <source>100 mm at 1:1: measure it on the print</source>
        <translation>100 mm bei 1:1: auf dem Ausdruck nachmessen</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="190"/>
        <source>Header</source>
        <translation>Krümmer</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="192"/>
        <source>Belly</source>
        <translation>Bauch</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="194"/>
        <source>Stinger</source>
        <translation>Endrohr</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="196"/>
        <source>Tuned pipe, side view</source>
        <translation>Resonanzauspuff, Seitenansicht</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="208"/>
        <source>%1: %2 %5 long, Ø %3 to %4 %5</source>
        <translation>%1: %2 %5 lang, Ø %3 bis %4 %5</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/pipe_drawing.cpp" line="225"/>
        <source>Tuned length %1 %7 to the reflection point; D1 %2, D2 %3, D3 %4 %7; diffuser half-angle %5°, baffle half-angle %6°</source>
        <translation>Resonanzlänge %1 %7 bis zum Reflexionspunkt; D1 %2, D2 %3, D3 %4 %7; Diffusor-Halbwinkel %5°, Gegenkonus-Halbwinkel %6°</translation>
    </message>
</context>
<context>
    <name>PlanColumns</name>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="58"/>
        <source>Port</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="59"/>
        <source>The port&apos;s name, unique in the plan</source>
        <translation>Der Name des Kanals, einmalig im Plan</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="60"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="62"/>
        <source>Exhaust (also an auxiliary exhaust), transfer (also a boost port) or inlet (piston-port intake)</source>
        <translation>Auslass (auch Hilfsauslass), Überströmer (auch Boostkanal) oder Einlass (kolbengesteuert)</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="64"/>
        <source>Timing °</source>
        <translation>Steuerzeit °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="65"/>
        <source>Degrees of crank rotation the port stays open, symmetric about BDC</source>
        <translation>Grad Kurbeldrehung, die der Kanal offen bleibt, symmetrisch zum UT</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="67"/>
        <source>Edge %1</source>
        <translation>Oberkante %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="69"/>
        <source>The upper edge below the cylinder&apos;s top face (the reference); an inlet&apos;s lower edge below the skirt at TDC</source>
        <translation>Die Oberkante unter der Zylinderoberkante (dem Bezug); bei einem Einlass die Unterkante unter dem Kolbenhemd im OT</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="72"/>
        <source>Width %1</source>
        <translation>Breite %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="73"/>
        <source>Chordal width, measured across the bore</source>
        <translation>Sehnenbreite, quer über die Bohrung gemessen</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="76"/>
        <source>Corner R %1</source>
        <translation>Eckradius %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="77"/>
        <source>Radius of the top corners, at most half the width</source>
        <translation>Radius der oberen Ecken, höchstens die halbe Breite</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="84"/>
        <source>Lower edge %1</source>
        <translation>Unterkante %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="85"/>
        <source>The lower edge below the reference; empty: below anything the crown uncovers. An inlet&apos;s upper edge, below the skirt at TDC</source>
        <translation>Die Unterkante unter dem Bezug; leer: unter allem, was der Kolbenboden freigibt. Bei einem Einlass die Oberkante, unter dem Kolbenhemd im OT</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="91"/>
        <source>The timing aimed at, in degrees: File says how to get there</source>
        <translation>Die angestrebte Steuerzeit in Grad: Feilen sagt, wie man hinkommt</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="102"/>
        <source>Lower R %1</source>
        <translation>Eckradius unten %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="103"/>
        <source>Radius of the corners at the window&apos;s far edge (an exhaust&apos;s or transfer&apos;s lower edge, an inlet&apos;s upper edge); it needs that edge</source>
        <translation>Radius der Ecken an der fernen Kante des Fensters (Unterkante eines Auslass- oder Überströmkanals, Oberkante eines Einlasses); er braucht diese Kante</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="112"/>
        <source>Bridge %1</source>
        <translation>Steg %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="114"/>
        <source>Width of a bridge down the middle of the window, splitting it into two windows with the same corners; 0: none</source>
        <translation>Breite eines Stegs in der Mitte des Fensters, der es in zwei Fenster mit denselben Ecken teilt; 0: keiner</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="122"/>
        <source>Upsweep °</source>
        <translation>Anstellwinkel °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="124"/>
        <source>The port&apos;s angle upward from square to the bore: the open area counts times its cosine, the area square to the gas&apos;s path</source>
        <translation>Der Winkel des Kanals nach oben, gemessen von der Senkrechten zur Bohrung: die offene Fläche zählt mal dessen Kosinus: die Fläche senkrecht zum Weg des Gases</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="81"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="82"/>
        <source>How many identical ports: 2 for a pair</source>
        <translation>Wie viele gleiche Kanäle: 2 für ein Paar</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="89"/>
        <source>Wanted °</source>
        <translation>Soll °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="37"/>
        <source>Opens °</source>
        <translation>Öffnet °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="39"/>
        <source>Crank degrees after TDC where the port opens</source>
        <translation>Kurbelgrad nach OT, bei denen der Kanal öffnet</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="40"/>
        <source>Closes °</source>
        <translation>Schließt °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="42"/>
        <source>Crank degrees after TDC where the port closes</source>
        <translation>Kurbelgrad nach OT, bei denen der Kanal schließt</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="43"/>
        <source>Open ms</source>
        <translation>Offen ms</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="45"/>
        <source>How long the port is open at the engine speed, in ms</source>
        <translation>Wie lange der Kanal bei der Drehzahl offen ist, in ms</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="46"/>
        <source>Angle-area mm²·°</source>
        <translation>Winkelfläche mm²·°</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="48"/>
        <source>The open area integrated over the crank angle while the port is open, all ports of the row together, mm²·°</source>
        <translation>Die offene Fläche über den Kurbelwinkel integriert, solange der Kanal offen ist, alle Kanäle der Zeile zusammen, mm²·°</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="50"/>
        <source>Time-area mm²·s</source>
        <translation>Zeitfläche mm²·s</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="52"/>
        <source>The angle-area over the time of one degree: open area × time, mm²·s</source>
        <translation>Die Winkelfläche mal der Dauer eines Grades: offene Fläche × Zeit, mm²·s</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="53"/>
        <source>STA s/m</source>
        <translation>STA s/m</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="55"/>
        <source>Specific time-area: the time-area per swept volume, s/m</source>
        <translation>Spezifische Zeitfläche: die Zeitfläche je Hubraum, s/m</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="56"/>
        <source>With gasket °</source>
        <translation>Mit Dichtung °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="58"/>
        <source>The port&apos;s timing with the base gasket change</source>
        <translation>Die Steuerzeit des Kanals mit der geänderten Fußdichtung</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="59"/>
        <source>File %1</source>
        <translation>Feilen %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="61"/>
        <source>How far to move the upper edge for the wanted timing: negative moves it up (remove metal)</source>
        <translation>Wie weit die Oberkante für die Soll-Steuerzeit zu verschieben ist: negativ hebt sie an (Material abtragen)</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="63"/>
        <source>or gasket %1</source>
        <translation>oder Dichtung %1</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="65"/>
        <source>Or the base gasket change that gives the wanted timing</source>
        <translation>Oder die Änderung der Fußdichtung, die die Soll-Steuerzeit gibt</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="95"/>
        <source>Intake STA %1 s/m</source>
        <translation>Einlass-STA %1 s/m</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="98"/>
        <source>Deck with the gasket change %1 %2</source>
        <translation>Deckhöhe mit geänderter Fußdichtung %1 %2</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="258"/>
        <source>inlet</source>
        <translation>Einlass</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="94"/>
        <source>Place °</source>
        <translation>Lage °</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="95"/>
        <source>Where the port&apos;s centre sits around the bore, degrees from the middle of the exhaust side; a pair sits at ± this angle. Empty: the port map lays it out by kind</source>
        <translation>Wo die Kanalmitte am Umfang liegt, in Grad von der Mitte der Auslassseite; ein Paar liegt bei ± diesem Winkel. Leer: die Kanalabwicklung ordnet den Kanal nach seiner Art an</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="93"/>
        <source>Exhaust STA %1 s/m, transfer STA %2 s/m</source>
        <translation>Auslass-STA %1 s/m, Überström-STA %2 s/m</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="94"/>
        <source>Blowdown %1 ° = %2 ms, angle-area %3 mm²·°, STA %4 s/m</source>
        <translation>Vorauslass %1 ° = %2 ms, Winkelfläche %3 mm²·°, STA %4 s/m</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="96"/>
        <location filename="../../plan/reports/compare.cpp" line="23"/>
        <source>Blowdown: needs an exhaust and a transfer port</source>
        <translation>Vorauslass: braucht einen Auslass- und einen Überströmkanal</translation>
    </message>
    <message>
        <location filename="../../plan/fields/plan_columns.cpp" line="97"/>
        <source>Swept volume %1 cm³</source>
        <translation>Hubraum %1 cm³</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="256"/>
        <source>exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="257"/>
        <source>transfer</source>
        <translation>Überströmer</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="16"/>
        <source>Blowdown %1° → %2° (%3°)</source>
        <translation>Vorauslass %1° → %2° (%3°)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="17"/>
        <source>Exhaust STA %1 → %2 s/m (%3)</source>
        <translation>Auslass-STA %1 → %2 s/m (%3)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="18"/>
        <source>Transfer STA %1 → %2 s/m (%3)</source>
        <translation>Überström-STA %1 → %2 s/m (%3)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="19"/>
        <source>Intake STA %1 → %2 s/m (%3)</source>
        <translation>Einlass-STA %1 → %2 s/m (%3)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="20"/>
        <source>Blowdown STA %1 → %2 s/m (%3)</source>
        <translation>Vorauslass-STA %1 → %2 s/m (%3)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="22"/>
        <source>Blowdown: only one of the two plans has an exhaust and a transfer port</source>
        <translation>Vorauslass: nur einer der beiden Pläne hat einen Auslass- und einen Überströmkanal</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="29"/>
        <source>Bore %1 → %2 %3</source>
        <translation>Bohrung %1 → %2 %3</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="30"/>
        <source>Stroke %1 → %2 %3</source>
        <translation>Hub %1 → %2 %3</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="31"/>
        <source>Con-rod %1 → %2 %3</source>
        <translation>Pleuellänge %1 → %2 %3</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="32"/>
        <source>Deck height %1 → %2 %3</source>
        <translation>Deckhöhe %1 → %2 %3</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="33"/>
        <source>Engine speed %1 → %2 rpm</source>
        <translation>Drehzahl %1 → %2 U/min</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="37"/>
        <source>Ports and totals below are compared at %1 rpm, the speed after the change</source>
        <translation>Kanäle und Summen unten sind bei %1 U/min verglichen, der Drehzahl nach der Änderung</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="39"/>
        <source>The speed alone: exhaust STA %1 → %2 s/m, transfer STA %3 → %4 s/m</source>
        <translation>Die Drehzahl allein: Auslass-STA %1 → %2 s/m, Überström-STA %3 → %4 s/m</translation>
    </message>
    <message>
        <location filename="../../plan/reports/compare.cpp" line="40"/>
        <source>The speed alone: blowdown STA %1 → %2 s/m</source>
        <translation>Die Drehzahl allein: Vorauslass-STA %1 → %2 s/m</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="35"/>
        <source>Default layout: ports without a place are laid out by kind</source>
        <translation>Standardanordnung: Kanäle ohne Lage sind nach ihrer Art angeordnet</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="36"/>
        <source>Widths drawn as chords (as calipers measure them and as the areas are computed); places developed along the wall.</source>
        <translation>Breiten als Sehnen gezeichnet (wie der Messschieber sie misst und wie die Flächen gerechnet werden); Lagen entlang der Wand abgewickelt.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="39"/>
        <source>crown at TDC</source>
        <translation>Kolbenboden im OT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="40"/>
        <source>crown at BDC</source>
        <translation>Kolbenboden im UT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="41"/>
        <source>crown at exhaust opening</source>
        <translation>Kolbenboden bei Auslass öffnet</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="42"/>
        <source>crown at transfer opening</source>
        <translation>Kolbenboden bei Überström öffnet</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="43"/>
        <source>100 mm at 1:1: measure it on the print</source>
        <translation>100 mm bei 1:1: auf dem Ausdruck nachmessen</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="44"/>
        <source>exhaust side</source>
        <translation>Auslassseite</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="45"/>
        <source>Port map %1</source>
        <translation>Kanalabwicklung %1</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="47"/>
        <source>Labels: name, timing, ↓ upper edge below the top face, ↔ width, in %1;</source>
        <translation>Beschriftung: Name, Steuerzeit, ↓ Oberkante unter der Zylinderoberkante, ↔ Breite, in %1;</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="48"/>
        <source>“at”: the centre&apos;s place along the wall from the exhaust side&apos;s middle, in %1.</source>
        <translation>„bei“: Lage der Kanalmitte entlang der Wand von der Mitte der Auslassseite, in %1.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="60"/>
        <source>%1: open %2°, upper edge %3 %6 below the top face, %4 %6 wide at %5°</source>
        <translation>%1: offen %2°, Oberkante %3 %6 unter der Zylinderoberkante, %4 %6 breit bei %5°</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="62"/>
        <source>%1: open %2°, lower edge %3 %6 below the top face, %4 %6 wide at %5°</source>
        <translation>%1: offen %2°, Unterkante %3 %6 unter der Zylinderoberkante, %4 %6 breit bei %5°</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="50"/>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="51"/>
        <source>seam</source>
        <translation>Naht</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="52"/>
        <source>A port across the seam at the back is drawn whole on both sides of it; the wall beyond the seam is shaded darker.</source>
        <translation>Ein Kanal über der Naht hinten ist auf beiden Seiten ganz gezeichnet; die Wand jenseits der Naht ist dunkler.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="55"/>
        <source>Inlets are not drawn: their edges are measured from the piston&apos;s skirt; give its length.</source>
        <translation>Einlässe sind nicht gezeichnet: ihre Kanten werden vom Kolbenhemd aus gemessen; geben Sie seine Länge an.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="57"/>
        <source>Dashed: each port as the baseline has it; shaded red: metal to remove.</source>
        <translation>Gestrichelt: jeder Kanal, wie die Basis ihn hat; rot schattiert: abzutragendes Material.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="567"/>
        <source>The drawing is %1 mm: as a PNG at 10 pixels a mm it would have %2 million pixels, more than %3. Write it as SVG.</source>
        <translation>Die Zeichnung misst %1 mm: als PNG mit 10 Pixeln je mm hätte sie %2 Millionen Pixel, mehr als %3. Schreiben Sie sie als SVG.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="578"/>
        <location filename="../../plan/drawings/port_map.cpp" line="609"/>
        <source>The drawing is %1 mm: at 1:1 it would take %2 %3 sheets, more than %4. Write it as SVG.</source>
        <translation>Die Zeichnung misst %1 mm: im Maßstab 1:1 bräuchte sie %2 %3-Blätter, mehr als %4. Schreiben Sie sie als SVG.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="635"/>
        <source>Sheet %1 of %2: row %3, column %4; cut at the frame and lay the sheets edge to edge</source>
        <translation>Blatt %1 von %2: Reihe %3, Spalte %4; am Rahmen abschneiden und die Blätter Kante an Kante legen</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="652"/>
        <source>Warning: %1 and %2 overlap on the wall at their places</source>
        <translation>Warnung: %1 und %2 überschneiden sich an ihren Plätzen auf der Wand</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="654"/>
        <source>Warning: the two windows of %1 overlap: its place is less than half its width</source>
        <translation>Warnung: die beiden Fenster von %1 überschneiden sich: sein Platz liegt näher als seine halbe Breite</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/port_map.cpp" line="656"/>
        <source>Warning: %1 is %2 % of the bore wide, past Jennings&apos; limit of %3 % for the rings</source>
        <translation>Warnung: %1 ist %2 % der Bohrung breit, über Jennings’ Grenze von %3 % für die Ringe</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="19"/>
        <location filename="../../plan/reports/preview.cpp" line="18"/>
        <source>raise the top edge by %1 %2 (remove metal)</source>
        <translation>Oberkante um %1 %2 anheben (Material abtragen)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="20"/>
        <source>lower the top edge by %1 %2 (metal must be added)</source>
        <translation>Oberkante um %1 %2 absenken (Material muss aufgetragen werden)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="21"/>
        <source>widen by %1 %3, %2 %3 each side</source>
        <translation>um %1 %3 verbreitern, %2 %3 je Seite</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="23"/>
        <source>narrow by %1 %3, %2 %3 each side (metal must be added)</source>
        <translation>um %1 %3 verschmälern, %2 %3 je Seite (Material muss aufgetragen werden)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="24"/>
        <source>widen by %1 %2 about the new centre</source>
        <translation>um %1 %2 verbreitern, um die neue Mitte</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="26"/>
        <source>narrow by %1 %2 about the new centre (metal must be added)</source>
        <translation>um %1 %2 verschmälern, um die neue Mitte (Material muss aufgetragen werden)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="27"/>
        <source>round the top corners to R %1 %3 (was R %2 %3)</source>
        <translation>obere Ecken auf R %1 %3 runden (war R %2 %3)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="29"/>
        <source>round the bottom corners to R %1 %3 (was R %2 %3)</source>
        <translation>die unteren Ecken auf R %1 %3 runden (war R %2 %3)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="30"/>
        <location filename="../../plan/reports/preview.cpp" line="23"/>
        <source>lower the bottom edge by %1 %2 (remove metal)</source>
        <translation>Unterkante um %1 %2 absenken (Material abtragen)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="32"/>
        <location filename="../../plan/reports/preview.cpp" line="25"/>
        <source>raise the bottom edge by %1 %2 (metal must be added)</source>
        <translation>Unterkante um %1 %2 anheben (Material muss aufgetragen werden)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="34"/>
        <source>move the centre %1 %4 along the wall (%2° → %3° from the exhaust side)</source>
        <translation>die Mitte um %1 %4 entlang der Wand versetzen (%2° → %3° von der Auslassseite)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="35"/>
        <source>%1 → %2 ports of this shape</source>
        <translation>%1 → %2 Kanäle dieser Form</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="36"/>
        <source>a new port: cut it as the port map draws it</source>
        <translation>ein neuer Kanal: so schneiden, wie ihn die Kanalabwicklung zeichnet</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="37"/>
        <source>the port is gone: close it (metal must be added)</source>
        <translation>der Kanal entfällt: verschließen (Material muss aufgetragen werden)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="39"/>
        <source>nothing to cut: the change follows from the engine&apos;s (deck, gasket, stroke)</source>
        <translation>nichts zu schneiden: die Änderung folgt aus der des Motors (Deckhöhe, Fußdichtung, Hub)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="40"/>
        <source>Or one base gasket %1 %4 thicker gives every port its wanted timing: the deck height goes from %2 to %3 %4</source>
        <translation>Oder eine um %1 %4 dickere Fußdichtung gibt jedem Kanal seine Soll-Steuerzeit: die Deckhöhe geht von %2 auf %3 %4</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="43"/>
        <source>Or one base gasket %1 %4 thinner gives every port its wanted timing: the deck height goes from %2 to %3 %4</source>
        <translation>Oder eine um %1 %4 dünnere Fußdichtung gibt jedem Kanal seine Soll-Steuerzeit: die Deckhöhe geht von %2 auf %3 %4</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="46"/>
        <source>%1: %2° → %3°</source>
        <translation>%1: %2° → %3°</translation>
    </message>
    <message>
        <location filename="../../plan/reports/bench_work.cpp" line="47"/>
        <source>A base gasket moves every port at once: no one gasket gives every port its wanted timing, so each is filed</source>
        <translation>Eine Fußdichtung verschiebt alle Kanäle zugleich: keine einzelne gibt jedem Kanal seine Soll-Steuerzeit, also wird jeder gefeilt</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="26"/>
        <source>the edge is where it should be: nothing to file</source>
        <translation>die Kante sitzt, wo sie soll: nichts zu feilen</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="21"/>
        <source>lower it by %1 %2: metal must be added</source>
        <translation>um %1 %2 absenken: Material muss aufgetragen werden</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="28"/>
        <source>A base gasket %1 %4 thicker: the deck height (squish) goes from %2 to %3 %4</source>
        <translation>Eine um %1 %4 dickere Fußdichtung: die Deckhöhe (Quetschspalt) geht von %2 auf %3 %4</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="30"/>
        <source>A base gasket %1 %4 thinner: the deck height (squish) goes from %2 to %3 %4</source>
        <translation>Eine um %1 %4 dünnere Fußdichtung: die Deckhöhe (Quetschspalt) geht von %2 auf %3 %4</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="31"/>
        <source>%1: %2° → %3° (%4°)</source>
        <translation>%1: %2° → %3° (%4°)</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="33"/>
        <source>Compression %1 → %2 : 1, trapped %3 → %4 : 1</source>
        <translation>Verdichtung %1 → %2 : 1, effektiv %3 → %4 : 1</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="35"/>
        <source>Squish clearance %1 → %2 %5, peak squish velocity %3 → %4 m/s</source>
        <translation>Quetschspalt %1 → %2 %5, höchste Quetschgeschwindigkeit %3 → %4 m/s</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="90"/>
        <source>STA is the port&apos;s open area integrated over its whole open period (the blowdown&apos;s from exhaust opening to transfer opening), times the time of one degree, divided by the swept volume.</source>
        <translation>STA ist die offene Kanalfläche, integriert über die ganze Öffnungszeit (beim Vorauslass von Auslass öffnet bis Überström öffnet), mal der Zeit eines Grades, geteilt durch den Hubraum.</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="95"/>
        <source>The file names the basis &quot;opening-half-mean-area&quot; of earlier versions, which doubled its bands; they are read as published, as Jennings&apos; measure.</source>
        <translation>Die Datei nennt die Basis „opening-half-mean-area“ früherer Versionen, die ihre Bereiche verdoppelten; sie werden gelesen wie veröffentlicht, als Maß von Jennings.</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="113"/>
        <source>The bands are Jennings&apos; measure, so this plan&apos;s figures are taken as he took them: each port&apos;s area open half-way in crank angle between its opening and BDC (a piston-port intake&apos;s: TDC), times its whole open time, divided by the swept volume (G. Jennings, time-area article in Cycle magazine, as quoted in the dirtrider.net thread &quot;Eric, port time-area formula&quot;). Blowdown has no Jennings band.</source>
        <translation>Die Bereiche sind das Maß von Jennings, daher werden die Werte dieses Plans genommen wie bei ihm: die offene Fläche jedes Kanals auf halbem Kurbelwinkel zwischen seinem Öffnen und dem UT (bei einem kolbengesteuerten Einlass: dem OT), mal seiner ganzen Öffnungszeit, geteilt durch den Hubraum (G. Jennings, Steuerzeit-Flächen-Artikel in Cycle, zitiert im dirtrider.net-Thread „Eric, port time-area formula“). Für den Vorauslass hat Jennings keinen Bereich.</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="275"/>
        <source>The reference plan runs at %1 rpm; it is compared at this plan&apos;s %2 rpm, so only the ports differ.</source>
        <translation>Der Vergleichsplan läuft mit %1 1/min; er wird bei %2 1/min dieses Plans verglichen, so unterscheiden sich nur die Kanäle.</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="285"/>
        <source>nothing to compare: the plan has no such figure</source>
        <translation>nichts zu vergleichen: der Plan hat keine solche Kennzahl</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="287"/>
        <source>nothing to compare: the reference&apos;s figure is 0 or too small</source>
        <translation>nichts zu vergleichen: die Kennzahl der Referenz ist 0 oder zu klein</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="288"/>
        <source>no band: the reference gives no figure for it</source>
        <translation>kein Bereich: der Vergleich nennt dafür keinen Wert</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="306"/>
        <source>below the band</source>
        <translation>unter dem Bereich</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="307"/>
        <source>within the band</source>
        <translation>im Bereich</translation>
    </message>
    <message>
        <location filename="../../plan/files/reference.cpp" line="308"/>
        <source>above the band</source>
        <translation>über dem Bereich</translation>
    </message>
    <message>
        <location filename="../../plan/words/squish_guidance.cpp" line="19"/>
        <source>Peak squish velocity %1 m/s: below the guidance of %2 to %3 m/s at the highest speed (%4)</source>
        <translation>Höchste Quetschgeschwindigkeit %1 m/s: unter dem Richtwert von %2 bis %3 m/s bei der höchsten Drehzahl (%4)</translation>
    </message>
    <message>
        <location filename="../../plan/words/squish_guidance.cpp" line="21"/>
        <source>Peak squish velocity %1 m/s: within the guidance of %2 to %3 m/s at the highest speed (%4)</source>
        <translation>Höchste Quetschgeschwindigkeit %1 m/s: im Richtwert von %2 bis %3 m/s bei der höchsten Drehzahl (%4)</translation>
    </message>
    <message>
        <location filename="../../plan/words/squish_guidance.cpp" line="23"/>
        <source>Peak squish velocity %1 m/s: above the guidance of %2 to %3 m/s at the highest speed (%4)</source>
        <translation>Höchste Quetschgeschwindigkeit %1 m/s: über dem Richtwert von %2 bis %3 m/s bei der höchsten Drehzahl (%4)</translation>
    </message>
</context>
<context>
    <name>PlanDiagrams</name>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="40"/>
        <source>baseline</source>
        <translation>Basis</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="41"/>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="146"/>
        <location filename="../../plan/drawings/diagrams.cpp" line="383"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="148"/>
        <source>Crank circle, TDC at the top, turning clockwise</source>
        <translation>Kurbelkreis, OT oben, Drehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="153"/>
        <source>TDC</source>
        <translation>OT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="154"/>
        <location filename="../../plan/drawings/diagrams.cpp" line="475"/>
        <source>BDC</source>
        <translation>UT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="171"/>
        <source>exhaust %1 – %2</source>
        <translation>Auslass %1 – %2</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="175"/>
        <source>transfer %1 – %2</source>
        <translation>Überström %1 – %2</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="183"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="231"/>
        <source>Exhaust port %1: opens %2, closes %3</source>
        <translation>Auslasskanal %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="233"/>
        <source>Transfer port %1: opens %2, closes %3</source>
        <translation>Überströmkanal %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="234"/>
        <source>Inlet port %1: opens %2, closes %3</source>
        <translation>Einlass %1: öffnet %2, schließt %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="261"/>
        <source>%1: %2 – %3</source>
        <translation>%1: %2 – %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="283"/>
        <source>Blowdown: from %1 to %2, %3</source>
        <translation>Vorauslass: von %1 bis %2, %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="342"/>
        <source>%1°: exhaust %2 mm², transfer %3 mm², inlet %4 mm²</source>
        <translation>%1°: Auslass %2 mm², Überströmer %3 mm², Einlass %4 mm²</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="385"/>
        <source>Axes: crank angle %1° to %2°, open area 0 to %3 mm²</source>
        <translation>Achsen: Kurbelwinkel %1° bis %2°, offene Fläche 0 bis %3 mm²</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="398"/>
        <source>crank angle after TDC, °</source>
        <translation>Kurbelwinkel nach OT, °</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="400"/>
        <source>open area, mm²</source>
        <translation>offene Fläche, mm²</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="418"/>
        <source>Blowdown: the exhaust area from %1 to %2, %3</source>
        <translation>Vorauslass: die Auslassfläche von %1 bis %2, %3</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="444"/>
        <source>%1: summed exhaust and transfer areas</source>
        <translation>%1: Summe der Auslass- und Überströmflächen</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="453"/>
        <source>Summed exhaust area against crank angle</source>
        <translation>Summe der Auslassflächen über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="456"/>
        <source>Summed transfer area against crank angle</source>
        <translation>Summe der Überströmflächen über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="461"/>
        <source>Summed inlet area against crank angle</source>
        <translation>Summierte Einlassfläche über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="470"/>
        <source>EO %1</source>
        <translation>AÖ %1</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="473"/>
        <source>TO %1</source>
        <translation>ÜÖ %1</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="489"/>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="493"/>
        <source>exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="494"/>
        <source>transfer</source>
        <translation>Überströmer</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="496"/>
        <source>inlet</source>
        <translation>Einlass</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="498"/>
        <source>blowdown</source>
        <translation>Vorauslass</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="29"/>
        <source>The diagram cannot be drawn.</source>
        <translation>Das Diagramm kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="51"/>
        <location filename="../../plan/drawings/diagrams.cpp" line="145"/>
        <source>Timing diagram</source>
        <translation>Steuerdiagramm</translation>
    </message>
    <message>
        <location filename="../plan_diagrams.cpp" line="87"/>
        <location filename="../../plan/drawings/diagrams.cpp" line="381"/>
        <source>Open area against crank angle</source>
        <translation>Offene Fläche über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="348"/>
        <source>%1°: exhaust %2 mm², transfer %3 mm²</source>
        <translation>%1°: Auslass %2 mm², Überströmer %3 mm²</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/diagrams.cpp" line="179"/>
        <location filename="../../plan/drawings/diagrams.cpp" line="287"/>
        <source>blowdown %1</source>
        <translation>Vorauslass %1</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/squish_diagram.cpp" line="50"/>
        <source>Squish velocity against crank angle</source>
        <translation>Quetschgeschwindigkeit über dem Kurbelwinkel</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/squish_diagram.cpp" line="54"/>
        <source>Axes: %1° to 0° before TDC, 0 to %2 m/s</source>
        <translation>Achsen: %1° bis 0° vor OT, 0 bis %2 m/s</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/squish_diagram.cpp" line="68"/>
        <source>crank angle before TDC, °</source>
        <translation>Kurbelwinkel vor OT, °</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/squish_diagram.cpp" line="70"/>
        <source>squish velocity, m/s</source>
        <translation>Quetschgeschwindigkeit, m/s</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/squish_diagram.cpp" line="75"/>
        <source>peak %1 m/s at %2° before TDC</source>
        <translation>Spitze %1 m/s bei %2° vor OT</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/squish_diagram.cpp" line="78"/>
        <source>Squish velocity from exhaust closing to TDC: %1</source>
        <translation>Quetschgeschwindigkeit von Auslass schließt bis OT: %1</translation>
    </message>
</context>
<context>
    <name>PlanExport</name>
    <message>
        <location filename="../plan_export.cpp" line="59"/>
        <source>%1 is not a regular file, and is left as it is</source>
        <translation>%1 ist keine gewöhnliche Datei und bleibt, wie sie ist</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="62"/>
        <source>%1 is read-only, and is left as it is</source>
        <translation>%1 ist schreibgeschützt und bleibt, wie sie ist</translation>
    </message>
    <message>
        <location filename="../plan_export.cpp" line="69"/>
        <location filename="../plan_export.cpp" line="73"/>
        <location filename="../plan_export.cpp" line="76"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../map_export.cpp" line="50"/>
        <location filename="../plan_export.cpp" line="104"/>
        <location filename="../plan_export.cpp" line="122"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../map_export.cpp" line="47"/>
        <location filename="../plan_export.cpp" line="101"/>
        <source>%1: export as .png, .svg or .pdf</source>
        <translation>%1: exportiert wird als .png, .svg oder .pdf</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="254"/>
        <source>Port plan %1</source>
        <translation>Kanalplan %1</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="23"/>
        <source>Port plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="95"/>
        <source>At the bench</source>
        <translation>An der Werkbank</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="132"/>
        <source>Timing ° before → after</source>
        <translation>Steuerzeit ° vorher → nachher</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="133"/>
        <source>Edge %1 before → after</source>
        <translation>Oberkante %1 vorher → nachher</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="134"/>
        <source>STA s/m before → after</source>
        <translation>STA s/m vorher → nachher</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="141"/>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="142"/>
        <source>gone</source>
        <translation>entfallen</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="157"/>
        <source>Before → after</source>
        <translation>Vorher → nachher</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="158"/>
        <source>What to do</source>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/panes.cpp" line="51"/>
        <source>Figure</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/panes.cpp" line="52"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/panes.cpp" line="53"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="183"/>
        <source>Head</source>
        <translation>Zylinderkopf</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="188"/>
        <source>Tuned pipe (angles are half-angles)</source>
        <translation>Resonanzauspuff (Winkel sind Halbwinkel)</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="258"/>
        <source>Shop sheet of %1, portcalc-plan %2</source>
        <translation>Werkstattblatt vom %1, portcalc-plan %2</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="259"/>
        <source>%1; swept volume %2 cm³</source>
        <translation>%1; Hubraum %2 cm³</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="263"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="27"/>
        <source>Before and after</source>
        <translation>Vorher und nachher</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="28"/>
        <source>Before (%1) and after</source>
        <translation>Vorher (%1) und nachher</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="212"/>
        <source>At the bench: from the baseline to this plan</source>
        <translation>An der Werkbank: von der Basis zu diesem Plan</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="214"/>
        <source>No port differs from the baseline.</source>
        <translation>Kein Kanal weicht von der Basis ab.</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="236"/>
        <source>Port map, scaled to the page. To mark the cylinder, export the port map as PDF and print it at 100 %: it is drawn at 1:1.</source>
        <translation>Kanalabwicklung, auf die Seite verkleinert. Zum Anreißen des Zylinders die Kanalabwicklung als PDF exportieren und mit 100 % drucken: sie ist 1:1 gezeichnet.</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/shop_sheet_report.cpp" line="255"/>
        <source>%1 — page %2 of %3</source>
        <translation>%1 — Seite %2 von %3</translation>
    </message>
    <message>
        <location filename="../map_render.cpp" line="136"/>
        <source>Sheet %1 of %2: row %3, column %4; join at the marks</source>
        <translation>Blatt %1 von %2: Reihe %3, Spalte %4; an den Marken aneinanderlegen</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="127"/>
        <source>Drawn for its printer: × %1 across, × %2 down</source>
        <translation>Für seinen Drucker gezeichnet: × %1 quer, × %2 längs</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="167"/>
        <source>is no number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="171"/>
        <source>must be from %1 to %2</source>
        <translation>muss von %1 bis %2 reichen</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="201"/>
        <source>Printer calibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="206"/>
        <source>Print at 100 % (no fit to page) on %1, then measure the bars and the square.</source>
        <translation>Mit 100 % drucken (nicht „an Seite anpassen“) auf %1, dann die Balken und das Quadrat messen.</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="208"/>
        <source>Across: factor = 100 / the length measured across, in mm (or 4 / the inch bar in inches).</source>
        <translation>Quer: Faktor = 100 / die quer gemessene Länge in mm (oder 4 / der Zollbalken in Zoll).</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="209"/>
        <source>Down: factor = 100 / the length measured down, in mm (or 4 / the inch bar in inches).</source>
        <translation>Längs: Faktor = 100 / die längs gemessene Länge in mm (oder 4 / der Zollbalken in Zoll).</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="219"/>
        <source>100 mm across</source>
        <translation>100 mm quer</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="220"/>
        <source>4 in across</source>
        <translation>4 Zoll quer</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="221"/>
        <source>100 mm down</source>
        <translation>100 mm längs</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="222"/>
        <source>4 in down</source>
        <translation>4 Zoll längs</translation>
    </message>
    <message>
        <location filename="../../plan/drawings/printer_scale.cpp" line="226"/>
        <source>100 mm square</source>
        <translation>Quadrat 100 mm</translation>
    </message>
</context>
<context>
    <name>PlanMessages</name>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="46"/>
        <source>must be greater than 0</source>
        <translation>muss größer als 0 sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="49"/>
        <source>must be from %1 to %2 %3</source>
        <translation>muss von %1 bis %2 %3 reichen</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="52"/>
        <source>must be longer than the crank radius (half the stroke)</source>
        <translation>muss länger als der Kurbelradius (der halbe Hub) sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="54"/>
        <source>must be at most %1 × the stroke</source>
        <translation>darf höchstens %1 × der Hub sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="56"/>
        <source>must be from %1 to %2 rpm</source>
        <translation>muss von %1 bis %2 U/min reichen</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="59"/>
        <source>must be at most %1 characters long</source>
        <translation>darf höchstens %1 Zeichen lang sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="60"/>
        <source>the plan needs at least one port</source>
        <translation>der Plan braucht mindestens einen Kanal</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="62"/>
        <source>a plan holds at most %1 ports</source>
        <translation>ein Plan hat höchstens %1 Kanäle</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="63"/>
        <source>must be between 0 and 360 degrees</source>
        <translation>muss zwischen 0 und 360 Grad liegen</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="65"/>
        <source>must be below the crown&apos;s position at TDC (the deck height)</source>
        <translation>muss unter der Stellung des Kolbenbodens im OT liegen (der Deckhöhe)</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="68"/>
        <source>must be above the crown&apos;s position at BDC (deck height + stroke)</source>
        <translation>muss über der Stellung des Kolbenbodens im UT liegen (Deckhöhe + Hub)</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="69"/>
        <source>must be 0 or more</source>
        <translation>muss 0 oder mehr sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="70"/>
        <source>must be at most half the width</source>
        <translation>darf höchstens die halbe Breite sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="72"/>
        <source>must be at most the bore, %1 %2</source>
        <translation>darf höchstens die Bohrung sein, %1 %2</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="98"/>
        <source>must be greater than 0 and less than the stroke, %1 %2</source>
        <translation>muss größer als 0 und kleiner als der Hub sein, %1 %2</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="107"/>
        <source>leaves no room for the belly: header and cones are %1 %2 longer than the tuned length allows</source>
        <translation>lässt keinen Platz für den Bauch: Krümmer und Konen sind %1 %2 länger, als die Resonanzlänge zulässt</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="124"/>
        <source>would close the squish clearance of %1 %2: the piston would hit the head</source>
        <translation>würde den Quetschspalt von %1 %2 schließen: der Kolben schlüge an den Kopf</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="75"/>
        <source>must be a whole number from 1 to %1</source>
        <translation>muss eine ganze Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="76"/>
        <source>must be below the upper edge</source>
        <translation>muss unter der Oberkante liegen</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="78"/>
        <source>%1 is already the name of row %2</source>
        <translation>%1 ist schon der Name von Zeile %2</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="82"/>
        <source>%1 would never close: its upper edge would be above the crown at TDC</source>
        <translation>%1 würde nie schließen: seine Oberkante läge über dem Kolbenboden im OT</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="86"/>
        <source>%1 would never open: its upper edge would be below the crown at BDC</source>
        <translation>%1 würde nie öffnen: seine Oberkante läge unter dem Kolbenboden im UT</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="89"/>
        <source>must be from %1 to %2 degrees</source>
        <translation>muss zwischen %1 und %2 Grad liegen</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="92"/>
        <source>must be greater than %1 and less than %2 %3</source>
        <translation>muss größer als %1 und kleiner als %2 %3 sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="95"/>
        <source>must be greater than %1 and less than %2</source>
        <translation>muss größer als %1 und kleiner als %2 sein</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="101"/>
        <source>must be more than the squish band&apos;s volume at TDC, %1 cm³</source>
        <translation>muss größer sein als das Volumen der Quetschkante im OT, %1 cm³</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="103"/>
        <source>must be given</source>
        <translation>muss angegeben werden</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="105"/>
        <source>give this or %1, not both</source>
        <translation>dies oder %1 angeben, nicht beides</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="111"/>
        <source>is too shallow: even a header of %1 %2 leaves the cones longer than the tuned length allows</source>
        <translation>ist zu flach: selbst ein Krümmer von %1 %2 lässt die Konen länger, als die Resonanzlänge erlaubt</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="116"/>
        <source>%1 would never open: its lower edge would be above the skirt at TDC</source>
        <translation>%1 würde nie öffnen: seine Unterkante läge über dem Kolbenhemd im OT</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="120"/>
        <source>%1 would never close: its lower edge would be below the skirt at BDC</source>
        <translation>%1 würde nie schließen: seine Unterkante läge unter dem Kolbenhemd im UT</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="122"/>
        <source>must be above the lower edge</source>
        <translation>muss über der Unterkante liegen</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="128"/>
        <source>is empty, and the exhaust ports size a header of %1 %4, beyond %2 to %3 %4: type a header diameter</source>
        <translation>ist leer, und die Auslasskanäle ergeben einen Krümmer von %1 %4, außerhalb von %2 bis %3 %4: Krümmerdurchmesser eingeben</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="132"/>
        <source>is empty, and the exhaust ports are not open at BDC to size one: type a header diameter</source>
        <translation>ist leer, und die Auslasskanäle sind im UT nicht offen, um ihn zu bemessen: Krümmerdurchmesser eingeben</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="135"/>
        <source>must be from 0 to less than %1 degrees</source>
        <translation>muss von 0 bis unter %1 Grad liegen</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="137"/>
        <source>must leave each window at least twice its corner radius wide: at most %1 %2</source>
        <translation>muss jedes Fenster mindestens doppelt so breit wie seinen Eckradius lassen: höchstens %1 %2</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="141"/>
        <source>needs the lower edge it rounds</source>
        <translation>braucht die Unterkante, die er rundet</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="143"/>
        <source>and the corner radius above must fit the window&apos;s height together: at most %1 %2</source>
        <translation>und der Eckradius oben müssen zusammen in die Höhe des Fensters passen: höchstens %1 %2</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="165"/>
        <source>A port needs a name.</source>
        <translation>Ein Kanal braucht einen Namen.</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="167"/>
        <source>The kind is %1, %2 or %3.</source>
        <translation>Die Art ist %1, %2 oder %3.</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="173"/>
        <source>No figures without an exhaust port.</source>
        <translation>Ohne Auslasskanal keine Werte.</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="175"/>
        <source>No head figures: the exhaust that closes last is open at TDC, so nothing is trapped to compress.</source>
        <translation>Keine Kopfwerte: der Auslass, der zuletzt schließt, ist im OT offen, also wird nichts eingeschlossen und verdichtet.</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="189"/>
        <source>Row %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="195"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../plan/words/problem_words.cpp" line="163"/>
        <source>%1 is not a number (the decimal separator is &apos;%2&apos;).</source>
        <translation>%1 ist keine Zahl (das Dezimaltrennzeichen ist &apos;%2&apos;).</translation>
    </message>
</context>
<context>
    <name>PlanPage</name>
    <message>
        <location filename="../../plan/session/commands.cpp" line="25"/>
        <source>Load example</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="38"/>
        <source>Print the shop sheet…</source>
        <translation>Werkstattblatt drucken…</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="40"/>
        <source>Print the port map (1:1)…</source>
        <translation>Kanalabwicklung drucken (1:1)…</translation>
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
        <location filename="../../plan/fields/fields.cpp" line="33"/>
        <source>&amp;Bore</source>
        <translation>Bohr&amp;ung</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="34"/>
        <source>Cylinder bore</source>
        <translation>Zylinderbohrung</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="35"/>
        <source>&amp;Stroke</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="36"/>
        <source>Piston stroke</source>
        <translation>Kolbenhub</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="37"/>
        <source>Con-&amp;rod</source>
        <translation>&amp;Pleuellänge</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="38"/>
        <source>Con-rod length, centre to centre</source>
        <translation>Pleuellänge, Mitte Auge bis Mitte Auge</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="40"/>
        <source>&amp;Deck height</source>
        <translation>Dec&amp;khöhe</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="41"/>
        <source>From the cylinder&apos;s top face down to the piston crown at TDC; negative when the crown stands above it</source>
        <translation>Von der Zylinderoberkante bis zum Kolbenboden im OT; negativ, wenn der Kolben übersteht</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="44"/>
        <source>Engine s&amp;peed</source>
        <translation>Dreh&amp;zahl</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="46"/>
        <source>For open times, time-areas and STA</source>
        <translation>Für Öffnungszeiten, Zeitquerschnitte und STA</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="48"/>
        <source>S&amp;kirt length</source>
        <translation>Kolbenhemdlän&amp;ge</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="49"/>
        <source>From the piston crown down to the skirt&apos;s lower edge; empty: not known. The port map needs it to draw a piston-port inlet</source>
        <translation>Vom Kolbenboden hinab zur Unterkante des Kolbenhemds; leer: nicht bekannt. Die Kanalabwicklung braucht sie, um einen kolbengesteuerten Einlass zu zeichnen</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="53"/>
        <source>Base &amp;gasket change</source>
        <translation>&amp;Fußdichtung ändern</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="55"/>
        <source>A thicker gasket (positive) lifts the cylinder: every port&apos;s new timing is shown</source>
        <translation>Eine dickere Dichtung (positiv) hebt den Zylinder: die neue Steuerzeit jedes Kanals wird gezeigt</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="26"/>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="148"/>
        <source>Ports</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="30"/>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="31"/>
        <source>Port map</source>
        <translation>Kanalabwicklung</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="186"/>
        <source>Reference</source>
        <translation>Vergleichswerte</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="36"/>
        <source>Head and pipe</source>
        <translation>Kopf und Auspuff</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="30"/>
        <source>Plan na&amp;me</source>
        <translation>Plan&amp;name</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="31"/>
        <source>The name of the cylinder: it titles the report</source>
        <translation>Der Name des Zylinders: er steht über dem Bericht</translation>
    </message>
    <message>
        <location filename="../plan_window.cpp" line="378"/>
        <source>More than %1 characters were pasted; the rest was cut, so the entry is not taken.</source>
        <translation>Mehr als %1 Zeichen wurden eingefügt; der Rest wurde abgeschnitten, darum wird der Eintrag nicht übernommen.</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="31"/>
        <source>Edit %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="29"/>
        <source>Edit plan name</source>
        <translation>Namen des Plans ändern</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="112"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="23"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="24"/>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="126"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="26"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="27"/>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="131"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="133"/>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Bilder (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="28"/>
        <source>&amp;Timing diagram…</source>
        <translation>&amp;Steuerdiagramm…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="139"/>
        <source>Export timing diagram</source>
        <translation>Steuerdiagramm exportieren</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="29"/>
        <source>&amp;Area diagram…</source>
        <translation>&amp;Flächendiagramm…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="141"/>
        <source>Export area diagram</source>
        <translation>Flächendiagramm exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="147"/>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="147"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="198"/>
        <source>Export printer calibration sheet</source>
        <translation>Blatt zur Druckerkalibrierung exportieren</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="33"/>
        <source>Degree &amp;wheel (1:1)…</source>
        <translation>&amp;Gradscheibe (1:1)…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="175"/>
        <source>Export degree wheel</source>
        <translation>Gradscheibe exportieren</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="34"/>
        <source>Pipe c&amp;ones (1:1)…</source>
        <translation>&amp;Konen des Auspuffs (1:1)…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="182"/>
        <source>Export pipe cones</source>
        <translation>Konen des Auspuffs exportieren</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="37"/>
        <source>Table as &amp;CSV…</source>
        <translation>Tabelle als &amp;CSV…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="206"/>
        <source>Export table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="206"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="41"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="24"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="47"/>
        <source>&amp;Add port</source>
        <translation>&amp;Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="25"/>
        <source>Port %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="194"/>
        <source>Add port</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="48"/>
        <source>&amp;Duplicate port</source>
        <translation>Kanal &amp;duplizieren</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="26"/>
        <source> copy</source>
        <translation> Kopie</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="204"/>
        <source>Duplicate port</source>
        <translation>Kanal duplizieren</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="30"/>
        <source>&amp;Shop sheet (PDF, A4)…</source>
        <translation>&amp;Werkstattblatt (PDF, A4)…</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="31"/>
        <source>Shop sheet (PDF, &amp;Letter)…</source>
        <translation>Werkstattblatt (PDF, &amp;Letter)…</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="32"/>
        <source>Port &amp;map (1:1)…</source>
        <translation>Kanal&amp;abwicklung (1:1)…</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="159"/>
        <source>Export port map</source>
        <translation>Kanalabwicklung exportieren</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="159"/>
        <location filename="../plan_window_menus.cpp" line="175"/>
        <location filename="../plan_window_menus.cpp" line="182"/>
        <location filename="../plan_window_menus.cpp" line="199"/>
        <source>PDF at 1:1, pictures (*.pdf *.svg *.png)</source>
        <translation>PDF 1:1, Bilder (*.pdf *.svg *.png)</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="214"/>
        <source>Remove port</source>
        <translation>Kanal entfernen</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="227"/>
        <source>Move port up</source>
        <translation>Kanal nach oben</translation>
    </message>
    <message>
        <source>Lengths in inches</source>
        <translation type="vanished">Längen in Zoll</translation>
    </message>
    <message>
        <source>Lengths in mm</source>
        <translation type="vanished">Längen in mm</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="24"/>
        <location filename="../../plan/session/session.cpp" line="288"/>
        <source>Edit the head</source>
        <translation>Zylinderkopf ändern</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="25"/>
        <location filename="../../plan/session/session.cpp" line="298"/>
        <source>Edit the pipe</source>
        <translation>Auspuff ändern</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="53"/>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="228"/>
        <source>Move port down</source>
        <translation>Kanal nach unten</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="254"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="269"/>
        <source>&amp;Help</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="70"/>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="271"/>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="71"/>
        <source>&amp;About portcalc-plan</source>
        <translation>Ü&amp;ber portcalc-plan</translation>
    </message>
    <message>
        <location filename="../plan_window_menus.cpp" line="273"/>
        <source>About portcalc-plan</source>
        <translation>Über portcalc-plan</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="43"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="42"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="45"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="44"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../plan/reports/totals_pane.cpp" line="25"/>
        <source>%1: %2° with the gasket</source>
        <translation>%1: %2° mit der Fußdichtung</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="25"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="51"/>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <location filename="../plan_window_files.cpp" line="93"/>
        <source>Nothing was saved: in row %1 (%2), %3 shows %4, which the plan refused: %5. Type a value it takes, then save.</source>
        <translation>Nichts wurde gespeichert: in Zeile %1 (%2) zeigt %3 den Wert %4, den der Plan abgelehnt hat: %5. Einen Wert eingeben, den er annimmt, dann speichern.</translation>
    </message>
    <message>
        <location filename="../plan_window_files.cpp" line="104"/>
        <source>Nothing was saved: %1 shows %2, which the plan does not take. Type a value it takes, then save.</source>
        <translation>Nichts wurde gespeichert: %1 zeigt %2, was der Plan nicht annimmt. Einen Wert eingeben, den er annimmt, dann speichern.</translation>
    </message>
    <message>
        <location filename="../plan_window_files.cpp" line="160"/>
        <source>%1 is not a regular file, and is left as it is</source>
        <translation>%1 ist keine gewöhnliche Datei und bleibt, wie sie ist</translation>
    </message>
    <message>
        <location filename="../plan_window_files.cpp" line="163"/>
        <source>%1 is read-only. Replace it anyway?</source>
        <translation>%1 ist schreibgeschützt. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <location filename="../plan_window_files.cpp" line="189"/>
        <source>The port plan has changes that are not saved. Save them?</source>
        <translation>Der Kanalplan hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <location filename="../../plan/fields/fields.cpp" line="45"/>
        <source>rpm</source>
        <translation>1/min</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="51"/>
        <source>Re&amp;move port</source>
        <translation>Kanal &amp;entfernen</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="52"/>
        <source>Move u&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="175"/>
        <source>Fit the gasket change</source>
        <translation>Fußdichtungsänderung übernehmen</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="192"/>
        <source>File %1 to its wanted timing</source>
        <translation>%1 auf die Soll-Steuerzeit feilen</translation>
    </message>
    <message>
        <location filename="../../plan/reports/preview.cpp" line="194"/>
        <source>%1 to %2°: %3</source>
        <translation>%1 auf %2°: %3</translation>
    </message>
    <message>
        <location filename="../plan_window_change.cpp" line="52"/>
        <source>Change previewed</source>
        <translation>Vorschau der Änderung</translation>
    </message>
    <message>
        <location filename="../plan_window_change.cpp" line="53"/>
        <source>Apply (F9)</source>
        <translation>Anwenden (F9)</translation>
    </message>
    <message>
        <location filename="../plan_window_change.cpp" line="54"/>
        <source>Makes the previewed change, as one step that Undo takes back</source>
        <translation>Führt die gezeigte Änderung aus, als ein Schritt, den Rückgängig zurücknimmt</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="35"/>
        <source>Reference figures</source>
        <translation>Vergleichswerte</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="54"/>
        <source>Set as &amp;baseline</source>
        <translation>Als &amp;Basis setzen</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="55"/>
        <source>Compare with &amp;file…</source>
        <translation>Mit Datei &amp;vergleichen…</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="57"/>
        <source>C&amp;lear baseline</source>
        <translation>Basis &amp;löschen</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="58"/>
        <source>Appl&amp;y previewed change</source>
        <translation>Vorschau &amp;anwenden</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="60"/>
        <source>&amp;Notes for the workshop…</source>
        <translation>&amp;Notizen für die Werkstatt…</translation>
    </message>
    <message>
        <location filename="../plan_window_change.cpp" line="106"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="35"/>
        <source>&amp;Printer scale…</source>
        <translation>&amp;Druckermaßstab…</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="36"/>
        <source>Printer calibration s&amp;heet (1:1)…</source>
        <translation>Blatt zur Drucker&amp;kalibrierung (1:1)…</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="62"/>
        <source>&amp;Diagrams</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="63"/>
        <source>Port &amp;map</source>
        <translation>&amp;Kanalabwicklung</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="64"/>
        <source>&amp;Reference figures</source>
        <translation>&amp;Vergleichswerte</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="65"/>
        <source>Head and &amp;pipe</source>
        <translation>Kopf und Aus&amp;puff</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="66"/>
        <source>Reference: &amp;Jennings&apos; bands</source>
        <translation>Vergleich: Bereiche von &amp;Jennings</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="67"/>
        <source>Reference: a &amp;file…</source>
        <translation>Vergleich: &amp;aus einer Datei…</translation>
    </message>
    <message>
        <location filename="../plan_window_change.cpp" line="127"/>
        <source>STA in %1</source>
        <translation>STA in %1</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="68"/>
        <source>&amp;Lengths in mm</source>
        <translation>&amp;Längen in mm</translation>
    </message>
    <message>
        <location filename="../../plan/session/commands.cpp" line="69"/>
        <source>Lengths in &amp;inches</source>
        <translation>Längen in &amp;Zoll</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="241"/>
        <source>Set as baseline</source>
        <translation>Als Basis setzen</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="60"/>
        <source>The plan as it is now is the baseline: changes are shown against it.</source>
        <translation>Der Plan, wie er jetzt ist, ist die Basis: Änderungen werden ihr gegenüber gezeigt.</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="247"/>
        <source>Compare with %1</source>
        <translation>Mit %1 vergleichen</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="255"/>
        <source>Clear baseline</source>
        <translation>Basis löschen</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="55"/>
        <source>Nothing to apply: select a port with a wanted timing, or type a base gasket change.</source>
        <translation>Nichts anzuwenden: einen Kanal mit Soll-Steuerzeit wählen oder eine Fußdichtungsänderung eingeben.</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="57"/>
        <source>Done: %1. Undo takes it back.</source>
        <translation>Erledigt: %1. Rückgängig nimmt es zurück.</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="29"/>
        <source>Notes for the workshop</source>
        <translation>Notizen für die Werkstatt</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="265"/>
        <source>Edit notes</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <location filename="../../plan/sheets/panes.cpp" line="93"/>
        <source>No change previewed: select a port with a wanted timing, or type a base gasket change.</source>
        <translation>Keine Änderung in der Vorschau: einen Kanal mit Soll-Steuerzeit wählen oder eine Fußdichtungsänderung eingeben.</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="52"/>
        <source>Preview: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="42"/>
        <source>This plan, %1</source>
        <translation>Dieser Plan, %1</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="43"/>
        <source>Reference, %1</source>
        <translation>Vergleich, %1</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="44"/>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="45"/>
        <source>Same STA at rpm</source>
        <translation>Gleiche STA bei 1/min</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="46"/>
        <source>Middle at rpm</source>
        <translation>Mitte bei 1/min</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="47"/>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="49"/>
        <source>Exhaust</source>
        <translation>Auslass</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="50"/>
        <source>Transfer</source>
        <translation>Überström</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="51"/>
        <source>Intake</source>
        <translation>Einlass</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="52"/>
        <source>Blowdown</source>
        <translation>Vorauslass</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="36"/>
        <source>Reference: %1</source>
        <translation>Vergleich: %1</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="37"/>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <location filename="../../plan/reports/reference_table.cpp" line="73"/>
        <source>At fixed port geometry STA falls as 1/rpm: the speeds are those at which this plan&apos;s ports give the reference&apos;s figure, at each end of its band and at its middle. 1 s·cm²/cm³ = 100 s/m.</source>
        <translation>Bei fester Kanalgeometrie fällt die STA mit 1/Drehzahl: die Drehzahlen sind die, bei denen die Kanäle dieses Plans den Vergleichswert ergeben, an beiden Enden seines Bereichs und in seiner Mitte. 1 s·cm²/cm³ = 100 s/m.</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="34"/>
        <source>Click a port to select its row; drag it to move it around the bore</source>
        <translation>Einen Kanal anklicken wählt seine Zeile; ziehen verschiebt ihn am Umfang</translation>
    </message>
    <message>
        <location filename="../../plan/session/session.cpp" line="379"/>
        <source>Move %1 around the bore</source>
        <translation>%1 am Umfang verschieben</translation>
    </message>
</context>
<context>
    <name>PortTableModel</name>
    <message>
        <location filename="../port_table_model.cpp" line="127"/>
        <source>(new)</source>
        <translation>(neu)</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../prompts.cpp" line="78"/>
        <source>Ctrl+Enter</source>
        <translation>Strg+Eingabe</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="95"/>
        <source>Degree wheel</source>
        <translation>Gradscheibe</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="104"/>
        <source>&amp;Diameter mm</source>
        <translation>&amp;Durchmesser mm</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="105"/>
        <source>&amp;Ignition ° before TDC (empty: none)</source>
        <translation>&amp;Zündung ° vor OT (leer: keine)</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="106"/>
        <location filename="../prompts.cpp" line="124"/>
        <source>Diameter mm</source>
        <translation>Durchmesser mm</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="107"/>
        <location filename="../prompts.cpp" line="125"/>
        <source>Ignition ° before TDC</source>
        <translation>Zündung ° vor OT</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="137"/>
        <source>Printer scale</source>
        <translation>Druckermaßstab</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="139"/>
        <source>Print the calibration sheet at 100 % and measure its 100 mm bars: each factor is 100 / the length measured, in mm. The port map, the degree wheel and the pipe cones are then drawn that much larger.</source>
        <translation>Das Kalibrierblatt mit 100 % drucken und seine 100-mm-Balken messen: jeder Faktor ist 100 / die gemessene Länge in mm. Kanalabwicklung, Gradscheibe und Auspuffkegel werden dann um so viel größer gezeichnet.</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="151"/>
        <source>&amp;Across</source>
        <translation>&amp;Quer</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="152"/>
        <source>&amp;Down</source>
        <translation>&amp;Längs</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="153"/>
        <location filename="../prompts.cpp" line="171"/>
        <source>Across</source>
        <translation>Quer</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="154"/>
        <location filename="../prompts.cpp" line="171"/>
        <source>Down</source>
        <translation>Längs</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="210"/>
        <source>Port plans (*.portplan.json)</source>
        <translation>Kanalpläne (*.portplan.json)</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="211"/>
        <source>Port plans (*.portplan.json);;Reference sets and other JSON (*.json)</source>
        <translation>Kanalpläne (*.portplan.json);;Vergleichswerte und anderes JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="212"/>
        <source>Save port plan</source>
        <translation>Kanalplan speichern</translation>
    </message>
    <message>
        <location filename="../prompts.cpp" line="213"/>
        <source>Open port plan</source>
        <translation>Kanalplan öffnen</translation>
    </message>
</context>
<context>
    <name>portcalc::planwin::EnginePartsPage</name>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="37"/>
        <source>Head</source>
        <translation>Zylinderkopf</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="41"/>
        <source>Tuned pipe (angles are half-angles)</source>
        <translation>Resonanzauspuff (Winkel sind Halbwinkel)</translation>
    </message>
    <message>
        <location filename="../engine_parts_page.cpp" line="152"/>
        <source>Head and pipe figures</source>
        <translation>Werte von Kopf und Auspuff</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="44"/>
        <source>Head: give its volume (or the trapped CR) for the compression figures.</source>
        <translation>Zylinderkopf: das Brennraumvolumen (oder die effektive Verdichtung) angeben, um die Verdichtung zu sehen.</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="38"/>
        <source>Tuned pipe</source>
        <translation>Resonanzauspuff</translation>
    </message>
    <message>
        <location filename="../../plan/words/shown_words.cpp" line="48"/>
        <source>Tuned pipe: type into any of its fields to lay one out for these ports and this speed.</source>
        <translation>Resonanzauspuff: ein Feld ausfüllen, um einen für diese Kanäle und diese Drehzahl auszulegen.</translation>
    </message>
</context>
</TS>
