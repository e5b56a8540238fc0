<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>BrowserDocument</name>
    <message>
        <source>Close</source>
        <extracomment>The close box in the title bar of each window, as a screen reader names it.</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>Shown in the browser once the user has left the program by Exit or by closing its window.</extracomment>
        <translation>Το πρόγραμμα τερματίστηκε.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>A link under the message that the program has ended; it starts the program anew.</extracomment>
        <translation>Ξεκινήστε ξανά</translation>
    </message>
    <message>
        <source>Minimise</source>
        <extracomment>The minimise box in the title bar of each window, as a screen reader names it.</extracomment>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Maximise</source>
        <extracomment>The maximise box in the title bar of each window, as a screen reader names it.</extracomment>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>The maximise box of a maximised window, which gives it back its size, as a screen reader names it.</extracomment>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <extracomment>Said by a screen reader of the start window&apos;s button while the browser is still fetching the program over a slow connection; a press then acts once it has come.</extracomment>
        <translation>Προετοιμασία…</translation>
    </message>
</context>
<context>
    <name>ChecklistPage</name>
    <message>
        <source>Evaluate yourself</source>
        <extracomment>Window title of all seven pages.</extracomment>
        <translation>Αξιολογήστε τον εαυτό σας</translation>
    </message>
    <message>
        <source>Self-rating Checklist of Speaking Proficiency</source>
        <extracomment>The heading of every page: one line of 361 px, 16 px Liberation Sans bold (Arial 12 pt), centred.</extracomment>
        <translation>Λίστα αυτοαξιολόγησης προφορικού λόγου</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button that ends the page: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.</extracomment>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Click me!</source>
        <extracomment>Tool tip over the first page&apos;s Next button, a friendly nudge.</extracomment>
        <translation>Πατήστε εδώ!</translation>
    </message>
    <message>
        <source>I can use more than fifty words of the language, each one where it fits.</source>
        <extracomment>Page 1, row 1: two lines of 297 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;χρησιμοποιώ πάνω από πενήντα λέξεις της&#xa0;γλώσσας, την&#xa0;καθεμία στη&#xa0;θέση&#xa0;της.</translation>
    </message>
    <message>
        <source>I can start a conversation politely and bring it to a polite close.</source>
        <extracomment>Page 2, row 1: two lines of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;ξεκινήσω μια&#xa0;συζήτηση ευγενικά και&#xa0;να&#xa0;την&#xa0;κλείσω&#xa0;ευγενικά.</translation>
    </message>
    <message>
        <source>I can make a selection from a menu and order a simple meal.</source>
        <extracomment>Page 2, row 2: one line of 361 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;παραγγείλω ένα&#xa0;απλό γεύμα από&#xa0;το&#xa0;μενού.</translation>
    </message>
    <message>
        <source>I can ask and tell the time, the day of the week and the date.</source>
        <extracomment>Page 2, row 3: one line of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;ρωτήσω και&#xa0;να&#xa0;πω ώρα, μέρα&#xa0;και&#xa0;ημερομηνία.</translation>
    </message>
    <message>
        <source>I can buy food at a market, and bargain over the price where people do.</source>
        <extracomment>Page 2, row 4: two lines of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;αγοράσω τρόφιμα σε&#xa0;μια&#xa0;αγορά και&#xa0;να&#xa0;παζαρέψω την&#xa0;τιμή όπου&#xa0;συνηθίζεται.</translation>
    </message>
    <message>
        <source>I can tell someone the way to the station, the post office or a shop.</source>
        <extracomment>Page 2, row 5: two lines of 337 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;εξηγήσω σε&#xa0;κάποιον πώς θα&#xa0;πάει στον&#xa0;σταθμό, στο&#xa0;ταχυδρομείο&#xa0;ή&#xa0;σε&#xa0;ένα&#xa0;μαγαζί.</translation>
    </message>
    <message>
        <source>I can get a fair price for a taxi ride or a hotel room.</source>
        <extracomment>Page 2, row 6: one line of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;πετύχω δίκαιη τιμή για&#xa0;ταξί ή&#xa0;δωμάτιο&#xa0;ξενοδοχείου.</translation>
    </message>
    <message>
        <source>I can introduce a friend to others, and give a short talk about myself.</source>
        <extracomment>Page 2, row 7: two lines of 345 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;συστήσω έναν&#xa0;φίλο σε&#xa0;άλλους και&#xa0;να&#xa0;μιλήσω σύντομα για&#xa0;τον&#xa0;εαυτό&#xa0;μου.</translation>
    </message>
    <message>
        <source>I can answer personal questions about my family, where I come from, my work and my age.</source>
        <extracomment>Page 2, row 8: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;απαντήσω σε&#xa0;ερωτήσεις για&#xa0;την&#xa0;οικογένεια, την&#xa0;καταγωγή, τη&#xa0;δουλειά και&#xa0;την&#xa0;ηλικία μου.</translation>
    </message>
    <message>
        <source>I can travel by bus or by train, buying my own ticket.</source>
        <extracomment>Page 2, row 9: two lines of 321 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;ταξιδέψω με&#xa0;λεωφορείο ή&#xa0;με&#xa0;τρένο, βγάζοντας εγώ το&#xa0;εισιτήριό&#xa0;μου.</translation>
    </message>
    <message>
        <source>I could help a newcomer to the country through every one of these situations.</source>
        <extracomment>Page 2, row 10: two lines of 337 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Θα&#xa0;μπορούσα να&#xa0;βοηθήσω κάποιον νεοφερμένο στη&#xa0;χώρα σε&#xa0;καθεμία από αυτές&#xa0;τις&#xa0;περιστάσεις.</translation>
    </message>
    <message>
        <source>I can talk at length about the weather, my family and the place where I live.</source>
        <extracomment>Page 3, row 1: two lines of 417 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;μιλήσω εκτενώς για&#xa0;τον&#xa0;καιρό, την&#xa0;οικογένειά μου και&#xa0;τον&#xa0;τόπο όπου&#xa0;ζω.</translation>
    </message>
    <message>
        <source>I can take and pass on simple messages by telephone.</source>
        <extracomment>Page 3, row 2: one line of 345 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;κρατώ και&#xa0;να&#xa0;δίνω απλό τηλεφωνικό μήνυμα.</translation>
    </message>
    <message>
        <source>I can tell the story of my life in brief, and talk about my plans.</source>
        <extracomment>Page 3, row 3: two lines of 361 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;διηγηθώ σύντομα την&#xa0;ιστορία της&#xa0;ζωής μου και&#xa0;να&#xa0;μιλήσω για&#xa0;τα&#xa0;σχέδιά&#xa0;μου.</translation>
    </message>
    <message>
        <source>I can describe the work I did recently and what I am doing now as a learner.</source>
        <extracomment>Page 3, row 4: two lines of 409 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;περιγράψω τη&#xa0;δουλειά που έκανα πρόσφατα και&#xa0;τι κάνω τώρα στα&#xa0;μαθήματά&#xa0;μου.</translation>
    </message>
    <message>
        <source>I can explain how government is organised in my own country and in this one.</source>
        <extracomment>Page 3, row 5: two lines of 409 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;εξηγήσω πώς είναι οργανωμένο το&#xa0;κράτος στη&#xa0;χώρα μου και&#xa0;σε&#xa0;αυτήν&#xa0;εδώ.</translation>
    </message>
    <message>
        <source>I can describe the geography of my country and of this one.</source>
        <extracomment>Page 3, row 6: one line of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;περιγράψω γεωγραφικά τη&#xa0;χώρα μου και&#xa0;αυτήν εδώ.</translation>
    </message>
    <message>
        <source>I can explain what my company or organisation does.</source>
        <extracomment>Page 3, row 7: one line of 417 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;εξηγήσω τι κάνει η&#xa0;εταιρεία ή&#xa0;ο&#xa0;οργανισμός&#xa0;μου.</translation>
    </message>
    <message>
        <source>I could hire someone and agree with them on pay, working hours and duties.</source>
        <extracomment>Page 3, row 8: two lines of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Θα&#xa0;μπορούσα να&#xa0;προσλάβω κάποιον και&#xa0;να&#xa0;συμφωνήσω μαζί του&#xa0;για&#xa0;μισθό, ωράριο&#xa0;και&#xa0;καθήκοντα.</translation>
    </message>
    <message>
        <source>My pronunciation is always easy to understand.</source>
        <extracomment>Page 3, row 9: one line of 337 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Η&#xa0;προφορά μου γίνεται πάντα εύκολα&#xa0;κατανοητή.</translation>
    </message>
    <message>
        <source>On all these topics native speakers understand me nearly every time, and I understand them, even when they do not slow down for me.</source>
        <extracomment>Page 3, row 10: three lines of 417 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Σε&#xa0;όλα αυτά τα&#xa0;θέματα οι&#xa0;φυσικοί ομιλητές με&#xa0;καταλαβαίνουν σχεδόν κάθε φορά, κι&#xa0;εγώ τους&#xa0;καταλαβαίνω, ακόμη κι&#xa0;όταν δεν&#xa0;μιλούν πιο αργά για&#xa0;χάρη&#xa0;μου.</translation>
    </message>
    <message>
        <source>I could help a newcomer in any of the situations on this page.</source>
        <extracomment>Page 3, row 11: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Θα&#xa0;μπορούσα να&#xa0;βοηθήσω έναν&#xa0;νεοφερμένο σε&#xa0;οποιαδήποτε από τις&#xa0;περιστάσεις αυτής&#xa0;της&#xa0;σελίδας.</translation>
    </message>
    <message>
        <source>I use every part of the grammar and avoid none of it.</source>
        <extracomment>Page 4, row 1: one line of 401 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Χρησιμοποιώ όλη τη&#xa0;γραμματική και&#xa0;δεν&#xa0;αποφεύγω&#xa0;τίποτα.</translation>
    </message>
    <message>
        <source>I always have the words and the grammar I need to finish a sentence.</source>
        <extracomment>Page 4, row 2: two lines of 401 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Έχω πάντα τις&#xa0;λέξεις και&#xa0;τη&#xa0;γραμματική που χρειάζομαι για&#xa0;να&#xa0;ολοκληρώσω&#xa0;μια&#xa0;πρόταση.</translation>
    </message>
    <message>
        <source>I speak at a normal speed and seldom hesitate.</source>
        <extracomment>Page 4, row 3: one line of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μιλώ με&#xa0;κανονική ταχύτητα και&#xa0;σπάνια&#xa0;διστάζω.</translation>
    </message>
    <message>
        <source>When native speakers draw me into their conversation, I keep up.</source>
        <extracomment>Page 4, row 4: two lines of 329 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Όταν φυσικοί ομιλητές με&#xa0;τραβούν στην&#xa0;κουβέντα, δεν&#xa0;μένω&#xa0;πίσω.</translation>
    </message>
    <message>
        <source>I understand everything that is said to me over the telephone.</source>
        <extracomment>Page 4, row 5: two lines of 361 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Καταλαβαίνω όλα όσα μου λένε&#xa0;στο&#xa0;τηλέφωνο.</translation>
    </message>
    <message>
        <source>I can take accurate notes while I listen to a talk or a discussion.</source>
        <extracomment>Page 4, row 6: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;κρατώ ακριβείς σημειώσεις ενώ ακούω μια&#xa0;ομιλία&#xa0;ή&#xa0;μια&#xa0;συζήτηση.</translation>
    </message>
    <message>
        <source>I can speak with confidence to native speakers on a subject from my profession.</source>
        <extracomment>Page 4, row 7: two lines of 401 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;μιλήσω με&#xa0;σιγουριά σε&#xa0;φυσικούς ομιλητές για&#xa0;ένα&#xa0;θέμα του&#xa0;επαγγέλματός&#xa0;μου.</translation>
    </message>
    <message>
        <source>I can defend my organisation&apos;s position politely against people who oppose it.</source>
        <extracomment>Page 4, row 8: two lines of 401 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;υπερασπιστώ ευγενικά τη&#xa0;θέση του&#xa0;οργανισμού μου απέναντι σε&#xa0;όσους&#xa0;της&#xa0;αντιτίθενται.</translation>
    </message>
    <message>
        <source>I can deal with mishaps such as a social blunder, a traffic fine or a burst pipe.</source>
        <extracomment>Page 4, row 9: two lines of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;αντιμετωπίσω αναποδιές όπως μια&#xa0;κοινωνική γκάφα, μια&#xa0;κλήση της&#xa0;τροχαίας ή&#xa0;έναν&#xa0;σπασμένο&#xa0;σωλήνα.</translation>
    </message>
    <message>
        <source>I can follow native speakers when they discuss current affairs with one another.</source>
        <extracomment>Page 4, row 10: two lines of 409 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;παρακολουθώ φυσικούς ομιλητές όταν συζητούν μεταξύ&#xa0;τους&#xa0;για&#xa0;την&#xa0;επικαιρότητα.</translation>
    </message>
    <message>
        <source>I could interpret for a newcomer in any of the situations on this page.</source>
        <extracomment>Page 4, row 11: two lines of 393 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Θα&#xa0;μπορούσα να&#xa0;διερμηνεύσω για&#xa0;έναν&#xa0;νεοφερμένο σε&#xa0;οποιαδήποτε από τις&#xa0;περιστάσεις αυτής&#xa0;της&#xa0;σελίδας.</translation>
    </message>
    <message>
        <source>I can do my professional work in this language.</source>
        <extracomment>Page 4, row 12: two lines of 329 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;κάνω την&#xa0;επαγγελματική μου δουλειά σε&#xa0;αυτή&#xa0;τη&#xa0;γλώσσα.</translation>
    </message>
    <message>
        <source>I almost never make a grammar mistake.</source>
        <extracomment>Page 5, row 1: one line of 281 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Δεν κάνω σχεδόν ποτέ γραμματικό&#xa0;λάθος.</translation>
    </message>
    <message>
        <source>I can always follow native speakers when they talk among themselves.</source>
        <extracomment>Page 5, row 2: two lines of 329 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ πάντα να&#xa0;παρακολουθώ φυσικούς ομιλητές όταν μιλούν μεταξύ&#xa0;τους.</translation>
    </message>
    <message>
        <source>I understand jokes and plays on words, and I can make them too.</source>
        <extracomment>Page 5, row 3: two lines of 321 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Καταλαβαίνω τα&#xa0;αστεία και&#xa0;τα&#xa0;λογοπαίγνια, και&#xa0;μπορώ να&#xa0;τα&#xa0;κάνω&#xa0;κι&#xa0;εγώ.</translation>
    </message>
    <message>
        <source>I have exactly the right words for discussions in my professional field.</source>
        <extracomment>Page 5, row 4: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Έχω ακριβώς τις&#xa0;σωστές λέξεις για&#xa0;συζητήσεις στον&#xa0;επαγγελματικό μου&#xa0;χώρο.</translation>
    </message>
    <message>
        <source>I know the shared cultural background of the people here thoroughly.</source>
        <extracomment>Page 5, row 5: two lines of 329 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Γνωρίζω σε&#xa0;βάθος το&#xa0;κοινό πολιτισμικό υπόβαθρο των&#xa0;ανθρώπων&#xa0;εδώ.</translation>
    </message>
    <message>
        <source>I change my way of speaking to suit my listeners and the occasion.</source>
        <extracomment>Page 5, row 6: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Προσαρμόζω τον&#xa0;τρόπο που μιλώ στους&#xa0;ακροατές μου&#xa0;και&#xa0;στην&#xa0;περίσταση.</translation>
    </message>
    <message>
        <source>I could interpret informally for a visiting dignitary at an event.</source>
        <extracomment>Page 5, row 7: two lines of 313 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Θα&#xa0;μπορούσα να&#xa0;διερμηνεύσω άτυπα για&#xa0;έναν&#xa0;επίσημο προσκεκλημένο&#xa0;σε&#xa0;μια&#xa0;εκδήλωση.</translation>
    </message>
    <message>
        <source>I work as well in this language as I do in English.</source>
        <extracomment>Page 5, row 8: two lines of 361 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt). &quot;English&quot; stands for the reader&apos;s own first language: write &quot;my mother tongue&quot;.</extracomment>
        <translation>Δουλεύω σε&#xa0;αυτή τη&#xa0;γλώσσα εξίσου καλά όσο και&#xa0;στη&#xa0;μητρική&#xa0;μου.</translation>
    </message>
    <message>
        <source>My choice of words and my sense of the culture always carry exactly the meaning I intend.</source>
        <extracomment>Page 6, row 1: two lines of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Η&#xa0;επιλογή των&#xa0;λέξεών μου και&#xa0;η&#xa0;αίσθησή μου για&#xa0;τον&#xa0;πολιτισμό αποδίδουν πάντα ακριβώς το&#xa0;νόημα που&#xa0;θέλω.</translation>
    </message>
    <message>
        <source>People here take me for someone who shares their background and values.</source>
        <extracomment>Page 6, row 2: two lines of 345 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Οι&#xa0;άνθρωποι εδώ νομίζουν ότι έχω την&#xa0;ίδια καταγωγή και&#xa0;τις&#xa0;ίδιες αξίες με&#xa0;αυτούς.</translation>
    </message>
    <message>
        <source>Native speakers treat me as one of themselves.</source>
        <extracomment>Page 7, row 1: two lines of 345 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Οι&#xa0;φυσικοί ομιλητές με&#xa0;αντιμετωπίζουν σαν δικό&#xa0;τους&#xa0;άνθρωπο.</translation>
    </message>
    <message>
        <source>At times I feel more at ease in this language than in English.</source>
        <extracomment>Page 7, row 2: two lines of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt). &quot;English&quot; stands for the reader&apos;s own first language: write &quot;my mother tongue&quot;.</extracomment>
        <translation>Κάποιες φορές νιώθω πιο άνετα σε&#xa0;αυτή τη&#xa0;γλώσσα απ’ ό,τι στη&#xa0;μητρική&#xa0;μου.</translation>
    </message>
    <message>
        <source>I can do mental arithmetic in this language at full speed.</source>
        <extracomment>Page 7, row 3: one line of 377 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μπορώ να&#xa0;κάνω νοερές πράξεις ολοταχώς σ’&#xa0;αυτή&#xa0;τη&#xa0;γλώσσα.</translation>
    </message>
    <message>
        <source>I am fully bilingual and at home in both cultures.</source>
        <extracomment>Page 7, row 4: two lines of 369 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Μιλώ και&#xa0;τις&#xa0;δύο γλώσσες σαν μητρικές και&#xa0;νιώθω οικεία και&#xa0;στους&#xa0;δύο&#xa0;πολιτισμούς.</translation>
    </message>
    <message>
        <source>I think of myself as a native speaker.</source>
        <extracomment>Page 7, row 5: one line of 305 px, 13 px Liberation Sans (MS Sans Serif 9.75 pt).</extracomment>
        <translation>Θεωρώ αυτή τη&#xa0;γλώσσα δεύτερη μητρική&#xa0;μου.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>What a screen reader says of each page as it opens, after its title: %1 is the page&apos;s number, %2 the number of pages (7). Shown nowhere.</extracomment>
        <translation>Σελίδα %1 από %2</translation>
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
        <translation>Το αποτέλεσμά σας</translation>
    </message>
    <message>
        <source>At the moment you are at level</source>
        <extracomment>The sentence runs over three lines: these words, the level (&quot;0&quot; to &quot;5&quot;) in large red type, and the closing words. One line of 289 px, 18 px Liberation Sans bold (MS Sans Serif 13.5 pt), left-aligned.</extracomment>
        <translation>Τώρα είστε στο&#xa0;επίπεδο</translation>
    </message>
    <message>
        <source>Your level</source>
        <extracomment>What a screen reader says for the box that shows the level.</extracomment>
        <translation>Το επίπεδό σας</translation>
    </message>
    <message>
        <source>of your foreign language studying</source>
        <extracomment>The words after the level, ending the sentence: two lines of 233 px, 18 px Liberation Sans bold (MS Sans Serif 13.5 pt), centred.</extracomment>
        <translation>στην εκμάθηση της ξένης γλώσσας σας</translation>
    </message>
    <message>
        <source>Again</source>
        <extracomment>Button that starts the checklist over: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.</extracomment>
        <translation>Ξανά</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.</extracomment>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>%1 plus</source>
        <extracomment>How a screen reader says a plus level: %1 is the level&apos;s digit (&quot;1&quot; for &quot;1+&quot;), followed by the word for &quot;plus&quot;. Heard only, never shown.</extracomment>
        <translation>%1 συν</translation>
    </message>
    <message>
        <source>At the moment you are at level %1 of your foreign language studying.</source>
        <extracomment>What a screen reader says of the result window as it opens, after its title: the window&apos;s sentence read whole, %1 the level as spoken (&quot;3&quot;, or &quot;3 plus&quot; through the text above). Heard only, never shown.</extracomment>
        <translation>Τώρα είστε στο&#xa0;επίπεδο %1 στην&#xa0;εκμάθηση της&#xa0;ξένης γλώσσας σας.</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Evaluate yourself</source>
        <extracomment>Window title. The same words stand in the checklist pages&apos; title.</extracomment>
        <translation>Αξιολογήστε τον εαυτό σας</translation>
    </message>
    <message>
        <source>Emblem</source>
        <extracomment>What a screen reader says for the small red-and-white picture in each top corner.</extracomment>
        <translation>Έμβλημα</translation>
    </message>
    <message>
        <source>Get started</source>
        <extracomment>Button of 137 x 33 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.</extracomment>
        <translation>Ας ξεκινήσουμε</translation>
    </message>
    <message>
        <source>For learners everywhere</source>
        <extracomment>Top line, between the two emblems: one line of 152 px, 11 px Liberation Sans.</extracomment>
        <translation>Για όσους μαθαίνουν, παντού</translation>
    </message>
    <message>
        <source>Brought to you by the</source>
        <extracomment>The credit sentence runs over three labels, read top to bottom: these opening words (one line of 169 px, 11 px Liberation Sans), the team&apos;s name in large type, and a closing word (33 px). Write the three so that they read as one sentence in your language.</extracomment>
        <translation>Σας το προσφέρει η</translation>
    </message>
    <message>
        <source>Self-rating Team</source>
        <extracomment>The team&apos;s name, the middle of the credit sentence: one line of 241 px in 21 px DejaVu Sans (Verdana 15.75 pt). Keep it, or write it the way your language would.</extracomment>
        <translation>ομάδα Self-rating</translation>
    </message>
    <message>
        <source>crew.</source>
        <extracomment>The word that closes the credit sentence, under the team&apos;s name: one line of 33 px, 11 px Liberation Sans, about five letters. Where your language needs no closing word, end the sentence on a full stop.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Banner: %1</source>
        <extracomment>What a screen reader says for the banner picture; %1 is its lettering, which stays as drawn, in English.</extracomment>
        <translation>Πανό: %1</translation>
    </message>
    <message>
        <source>Free edition %1</source>
        <extracomment>%1 is the version number. One line of 105 px, 11 px Liberation Sans, left of the date.</extracomment>
        <translation>Δωρεάν έκδοση %1</translation>
    </message>
    <message>
        <source>Dec 2026</source>
        <extracomment>Month and year of this edition: one line of 73 px, 11 px Liberation Sans.</extracomment>
        <translation>Δεκ. 2026</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <extracomment>One word over the e-mail line, in capitals where the script has them: one line of 57 px, 11 px Liberation Sans.</extracomment>
        <translation>ΕΠΑΦΗ</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <extracomment>%1 is the e-mail address. One line of 129 px, 11 px Liberation Sans.</extracomment>
        <translation>Email: %1</translation>
    </message>
    <message>
        <source>Start window</source>
        <extracomment>What a screen reader says of the start window as it opens, after its title. Shown nowhere.</extracomment>
        <translation>Αρχικό παράθυρο</translation>
    </message>
</context>
</TS>
