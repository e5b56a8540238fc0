<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BrowserDocument</name>
    <message>
        <source>Close</source>
        <extracomment>The close box in the title bar of each window, as a screen reader names it.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>Shown in the browser once the user has left the program by Exit or by closing its window.</extracomment>
        <translation>El programa ha terminado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>A link under the message that the program has ended; it starts the program anew.</extracomment>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Minimise</source>
        <extracomment>The minimise box in the title bar of each window, as a screen reader names it.</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximise</source>
        <extracomment>The maximise box in the title bar of each window, as a screen reader names it.</extracomment>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The maximise box of a maximised window, which gives it back its size, as a screen reader names it.</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <extracomment>Said by a screen reader of the start window&apos;s button while the browser is still fetching the program over a slow connection; a press then acts once it has come.</extracomment>
        <translation>Preparando…</translation>
    </message>
</context>
<context>
    <name>ChecklistPage</name>
    <message>
        <source>Evaluate yourself</source>
        <extracomment>Window title of all seven pages.</extracomment>
        <translation>Evalúe su nivel</translation>
    </message>
    <message>
        <source>Self-rating Checklist of Speaking Proficiency</source>
        <extracomment>The heading of every page: one line of 361 px, 16 px Liberation Sans bold (Arial 12 pt), centred.</extracomment>
        <translation>Lista de autoevaluación de la expresión oral</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that ends the page: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Click me!</source>
        <extracomment>Tool tip over the first page&apos;s Next button, a friendly nudge.</extracomment>
        <translation>¡Haga clic aquí!</translation>
    </message>
    <message>
        <source>I can use more than fifty words of the language, each one where it fits.</source>
        <extracomment>Page 1, row 1: two lines of 297 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo usar más de cincuenta palabras del idioma, cada una donde corresponda.</translation>
    </message>
    <message>
        <source>I can start a conversation politely and bring it to a polite close.</source>
        <extracomment>Page 2, row 1: two lines of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo iniciar una conversación con cortesía y terminarla de&#xa0;forma educada.</translation>
    </message>
    <message>
        <source>I can make a selection from a menu and order a simple meal.</source>
        <extracomment>Page 2, row 2: one line of 361 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo elegir platos de la carta y pedir una comida sencilla.</translation>
    </message>
    <message>
        <source>I can ask and tell the time, the day of the week and the date.</source>
        <extracomment>Page 2, row 3: one line of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo preguntar y decir la hora, el día de la semana y la fecha.</translation>
    </message>
    <message>
        <source>I can buy food at a market, and bargain over the price where people do.</source>
        <extracomment>Page 2, row 4: two lines of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo comprar comida en un mercado y regatear el precio donde es costumbre.</translation>
    </message>
    <message>
        <source>I can tell someone the way to the station, the post office or a shop.</source>
        <extracomment>Page 2, row 5: two lines of 337 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo indicar a alguien el camino a la estación, a correos o a una tienda.</translation>
    </message>
    <message>
        <source>I can get a fair price for a taxi ride or a hotel room.</source>
        <extracomment>Page 2, row 6: one line of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Consigo un precio justo por un taxi o una habitación de hotel.</translation>
    </message>
    <message>
        <source>I can introduce a friend to others, and give a short talk about myself.</source>
        <extracomment>Page 2, row 7: two lines of 345 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo presentar a alguien a otras personas y hablar brevemente de mí.</translation>
    </message>
    <message>
        <source>I can answer personal questions about my family, where I come from, my work and my age.</source>
        <extracomment>Page 2, row 8: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo responder a preguntas personales sobre mi familia, mi&#xa0;origen, mi trabajo y mi edad.</translation>
    </message>
    <message>
        <source>I can travel by bus or by train, buying my own ticket.</source>
        <extracomment>Page 2, row 9: two lines of 321 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo viajar en autobús o en tren y sacar el billete por mi cuenta.</translation>
    </message>
    <message>
        <source>I could help a newcomer to the country through every one of these situations.</source>
        <extracomment>Page 2, row 10: two lines of 337 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Podría ayudar a alguien recién llegado al país en cada una de estas situaciones.</translation>
    </message>
    <message>
        <source>I can talk at length about the weather, my family and the place where I live.</source>
        <extracomment>Page 3, row 1: two lines of 417 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo hablar con detalle del tiempo que hace, de mi familia y del lugar donde vivo.</translation>
    </message>
    <message>
        <source>I can take and pass on simple messages by telephone.</source>
        <extracomment>Page 3, row 2: one line of 345 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo tomar y transmitir mensajes sencillos por teléfono.</translation>
    </message>
    <message>
        <source>I can tell the story of my life in brief, and talk about my plans.</source>
        <extracomment>Page 3, row 3: two lines of 361 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo resumir la historia de mi vida y hablar de mis planes.</translation>
    </message>
    <message>
        <source>I can describe the work I did recently and what I am doing now as a learner.</source>
        <extracomment>Page 3, row 4: two lines of 409 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo describir el trabajo que hice hace poco y lo que hago ahora para aprender el idioma.</translation>
    </message>
    <message>
        <source>I can explain how government is organised in my own country and in this one.</source>
        <extracomment>Page 3, row 5: two lines of 409 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo explicar cómo se organiza el gobierno en mi país y en este.</translation>
    </message>
    <message>
        <source>I can describe the geography of my country and of this one.</source>
        <extracomment>Page 3, row 6: one line of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo describir la geografía de mi país y la de este.</translation>
    </message>
    <message>
        <source>I can explain what my company or organisation does.</source>
        <extracomment>Page 3, row 7: one line of 417 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo explicar a qué se dedica mi empresa u organización.</translation>
    </message>
    <message>
        <source>I could hire someone and agree with them on pay, working hours and duties.</source>
        <extracomment>Page 3, row 8: two lines of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Podría contratar a alguien y acordar con esa persona el sueldo, el&#xa0;horario y las tareas.</translation>
    </message>
    <message>
        <source>My pronunciation is always easy to understand.</source>
        <extracomment>Page 3, row 9: one line of 337 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Mi pronunciación siempre se entiende con facilidad.</translation>
    </message>
    <message>
        <source>On all these topics native speakers understand me nearly every time, and I understand them, even when they do not slow down for me.</source>
        <extracomment>Page 3, row 10: three lines of 417 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>En todos estos temas los hablantes nativos me entienden casi siempre, y yo a ellos, aunque no hablen más despacio por mí.</translation>
    </message>
    <message>
        <source>I could help a newcomer in any of the situations on this page.</source>
        <extracomment>Page 3, row 11: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Podría ayudar a alguien recién llegado en cualquiera de&#xa0;las&#xa0;situaciones de esta página.</translation>
    </message>
    <message>
        <source>I use every part of the grammar and avoid none of it.</source>
        <extracomment>Page 4, row 1: one line of 401 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Uso todas las estructuras gramaticales y no evito ninguna.</translation>
    </message>
    <message>
        <source>I always have the words and the grammar I need to finish a sentence.</source>
        <extracomment>Page 4, row 2: two lines of 401 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Siempre tengo las palabras y la gramática que necesito para terminar una frase.</translation>
    </message>
    <message>
        <source>I speak at a normal speed and seldom hesitate.</source>
        <extracomment>Page 4, row 3: one line of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Hablo a un ritmo normal y rara vez titubeo.</translation>
    </message>
    <message>
        <source>When native speakers draw me into their conversation, I keep up.</source>
        <extracomment>Page 4, row 4: two lines of 329 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Cuando los hablantes nativos me incluyen en&#xa0;su&#xa0;conversación, les sigo el ritmo.</translation>
    </message>
    <message>
        <source>I understand everything that is said to me over the telephone.</source>
        <extracomment>Page 4, row 5: two lines of 361 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Entiendo todo lo que me dicen por teléfono.</translation>
    </message>
    <message>
        <source>I can take accurate notes while I listen to a talk or a discussion.</source>
        <extracomment>Page 4, row 6: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo tomar apuntes precisos mientras escucho una charla o&#xa0;una&#xa0;discusión.</translation>
    </message>
    <message>
        <source>I can speak with confidence to native speakers on a subject from my profession.</source>
        <extracomment>Page 4, row 7: two lines of 401 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo hablar con seguridad sobre un tema de mi profesión con hablantes nativos.</translation>
    </message>
    <message>
        <source>I can defend my organisation&apos;s position politely against people who oppose it.</source>
        <extracomment>Page 4, row 8: two lines of 401 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo defender con cortesía la postura de mi organización ante quienes se oponen a ella.</translation>
    </message>
    <message>
        <source>I can deal with mishaps such as a social blunder, a traffic fine or a burst pipe.</source>
        <extracomment>Page 4, row 9: two lines of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo resolver contratiempos como una metedura de pata, una&#xa0;multa de tráfico o una tubería rota.</translation>
    </message>
    <message>
        <source>I can follow native speakers when they discuss current affairs with one another.</source>
        <extracomment>Page 4, row 10: two lines of 409 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo seguir a hablantes nativos cuando conversan entre sí sobre temas de actualidad.</translation>
    </message>
    <message>
        <source>I could interpret for a newcomer in any of the situations on this page.</source>
        <extracomment>Page 4, row 11: two lines of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Podría hacer de intérprete para alguien recién llegado en todas las&#xa0;situaciones de esta página.</translation>
    </message>
    <message>
        <source>I can do my professional work in this language.</source>
        <extracomment>Page 4, row 12: two lines of 329 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo ejercer mi profesión en este idioma.</translation>
    </message>
    <message>
        <source>I almost never make a grammar mistake.</source>
        <extracomment>Page 5, row 1: one line of 281 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Casi nunca cometo errores gramaticales.</translation>
    </message>
    <message>
        <source>I can always follow native speakers when they talk among themselves.</source>
        <extracomment>Page 5, row 2: two lines of 329 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Siempre puedo seguir a hablantes nativos cuando hablan entre ellos.</translation>
    </message>
    <message>
        <source>I understand jokes and plays on words, and I can make them too.</source>
        <extracomment>Page 5, row 3: two lines of 321 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Entiendo los chistes y los juegos de palabras, y&#xa0;también sé hacerlos.</translation>
    </message>
    <message>
        <source>I have exactly the right words for discussions in my professional field.</source>
        <extracomment>Page 5, row 4: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Tengo exactamente las palabras adecuadas para debatir en&#xa0;mi&#xa0;campo profesional.</translation>
    </message>
    <message>
        <source>I know the shared cultural background of the people here thoroughly.</source>
        <extracomment>Page 5, row 5: two lines of 329 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Conozco a fondo el bagaje cultural que comparte la&#xa0;gente de aquí.</translation>
    </message>
    <message>
        <source>I change my way of speaking to suit my listeners and the occasion.</source>
        <extracomment>Page 5, row 6: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Adapto mi forma de hablar a mis oyentes y a cada ocasión.</translation>
    </message>
    <message>
        <source>I could interpret informally for a visiting dignitary at an event.</source>
        <extracomment>Page 5, row 7: two lines of 313 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Podría hacer de intérprete informal para una&#xa0;personalidad de visita en un acto.</translation>
    </message>
    <message>
        <source>I work as well in this language as I do in English.</source>
        <extracomment>Page 5, row 8: two lines of 361 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt). &quot;English&quot; stands for the reader&apos;s own first language: write &quot;my mother tongue&quot;.</extracomment>
        <translation>Trabajo en este idioma tan bien como en mi lengua materna.</translation>
    </message>
    <message>
        <source>My choice of words and my sense of the culture always carry exactly the meaning I intend.</source>
        <extracomment>Page 6, row 1: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Mi elección de palabras y mi sentido de la cultura transmiten siempre exactamente lo que quiero decir.</translation>
    </message>
    <message>
        <source>People here take me for someone who shares their background and values.</source>
        <extracomment>Page 6, row 2: two lines of 345 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>La gente de aquí me toma por alguien que comparte su&#xa0;origen y sus valores.</translation>
    </message>
    <message>
        <source>Native speakers treat me as one of themselves.</source>
        <extracomment>Page 7, row 1: two lines of 345 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Los hablantes nativos me tratan como a una persona más de su comunidad.</translation>
    </message>
    <message>
        <source>At times I feel more at ease in this language than in English.</source>
        <extracomment>Page 7, row 2: two lines of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt). &quot;English&quot; stands for the reader&apos;s own first language: write &quot;my mother tongue&quot;.</extracomment>
        <translation>A veces me siento más a gusto en este idioma que en&#xa0;mi&#xa0;lengua materna.</translation>
    </message>
    <message>
        <source>I can do mental arithmetic in this language at full speed.</source>
        <extracomment>Page 7, row 3: one line of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Puedo hacer cálculo mental en este idioma a toda velocidad.</translation>
    </message>
    <message>
        <source>I am fully bilingual and at home in both cultures.</source>
        <extracomment>Page 7, row 4: two lines of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Soy plenamente bilingüe y en las dos culturas me siento como en casa.</translation>
    </message>
    <message>
        <source>I think of myself as a native speaker.</source>
        <extracomment>Page 7, row 5: one line of 305 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Siento este idioma como mi lengua materna.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>What a screen reader says of each page as it opens, after its title: %1 is the page&apos;s number, %2 the number of pages (7). Shown nowhere.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR for a language written left to right, RTL for one written right to left (Arabic): the windows are laid out in that direction. Where a note names a face that lacks the letters of your script, they are drawn at the same size in DejaVu Sans (Arabic) or WenQuanYi Micro Hei (Chinese).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Your result</source>
        <extracomment>Window title.</extracomment>
        <translation>Su resultado</translation>
    </message>
    <message>
        <source>At the moment you are at level</source>
        <extracomment>The sentence runs over three lines: these words, the level (&quot;0&quot; to &quot;5&quot;) in large red type, and the closing words. One line of 289 px, 18 px Liberation Sans bold (MS Sans Serif 13.5 pt), left-aligned.</extracomment>
        <translation>Ahora está usted en el nivel</translation>
    </message>
    <message>
        <source>Your level</source>
        <extracomment>What a screen reader says for the box that shows the level.</extracomment>
        <translation>Su nivel</translation>
    </message>
    <message>
        <source>of your foreign language studying</source>
        <extracomment>The words after the level, ending the sentence: two lines of 233 px, 18 px Liberation Sans bold (MS Sans Serif 13.5 pt), centred.</extracomment>
        <translation>de su aprendizaje de&#xa0;la&#xa0;lengua extranjera</translation>
    </message>
    <message>
        <source>Again</source>
        <extracomment>Button that starts the checklist over: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.</extracomment>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1 plus</source>
        <extracomment>How a screen reader says a plus level: %1 is the level&apos;s digit (&quot;1&quot; for &quot;1+&quot;), followed by the word for &quot;plus&quot;. Heard only, never shown.</extracomment>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>At the moment you are at level %1 of your foreign language studying.</source>
        <extracomment>What a screen reader says of the result window as it opens, after its title: the window&apos;s sentence read whole, %1 the level as spoken (&quot;3&quot;, or &quot;3 plus&quot; through the text above). Heard only, never shown.</extracomment>
        <translation>Ahora está usted en el nivel %1 de su aprendizaje de la lengua extranjera.</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Evaluate yourself</source>
        <extracomment>Window title. The same words stand in the checklist pages&apos; title.</extracomment>
        <translation>Evalúe su nivel</translation>
    </message>
    <message>
        <source>Emblem</source>
        <extracomment>What a screen reader says for the small red-and-white picture in each top corner.</extracomment>
        <translation>Emblema</translation>
    </message>
    <message>
        <source>Get started</source>
        <extracomment>Button of 137 x 33 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>For learners everywhere</source>
        <extracomment>Top line, between the two emblems: one line of 152 px, 11 px Liberation Sans.</extracomment>
        <translation>Para todos los que aprenden</translation>
    </message>
    <message>
        <source>Brought to you by the</source>
        <extracomment>The credit sentence runs over three labels, read top to bottom: these opening words (one line of 169 px, 11 px Liberation Sans), the team&apos;s name in large type, and a closing word (33 px). Write the three so that they read as one sentence in your language.</extracomment>
        <translation>Un programa que el</translation>
    </message>
    <message>
        <source>Self-rating Team</source>
        <extracomment>The team&apos;s name, the middle of the credit sentence: one line of 241 px in 21 px DejaVu Sans (Verdana 15.75 pt). Keep it, or write it the way your language would.</extracomment>
        <translation>Self-rating Team</translation>
    </message>
    <message>
        <source>crew.</source>
        <extracomment>The word that closes the credit sentence, under the team&apos;s name: one line of 33 px, 11 px Liberation Sans, about five letters. Where your language needs no closing word, end the sentence on a full stop.</extracomment>
        <translation>le da.</translation>
    </message>
    <message>
        <source>Banner: %1</source>
        <extracomment>What a screen reader says for the banner picture; %1 is its lettering, which stays as drawn, in English.</extracomment>
        <translation>Banderola: %1</translation>
    </message>
    <message>
        <source>Free edition %1</source>
        <extracomment>%1 is the version number. One line of 105 px, 11 px Liberation Sans, left of the date.</extracomment>
        <translation>Edición gratuita %1</translation>
    </message>
    <message>
        <source>Dec 2026</source>
        <extracomment>Month and year of this edition: one line of 73 px, 11 px Liberation Sans.</extracomment>
        <translation>dic. 2026</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <extracomment>One word over the e-mail line, in capitals where the script has them: one line of 57 px, 11 px Liberation Sans.</extracomment>
        <translation>¿DUDAS?</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <extracomment>%1 is the e-mail address. One line of 129 px, 11 px Liberation Sans.</extracomment>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>Start window</source>
        <extracomment>What a screen reader says of the start window as it opens, after its title. Shown nowhere.</extracomment>
        <translation>Ventana de inicio</translation>
    </message>
</context>
</TS>
