<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Access</name>
    <message>
        <source>seat %1: %2</source>
        <extracomment>A panel for a screen reader: %1 the seat&apos;s number, %2 its figure.</extracomment>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 its rank, %2 its suit (&quot;queen of hearts&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>played by a person</source>
        <translation>von einem Menschen gespielt</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>vom Computer gespielt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A seat for a screen reader: %1 its name, %2 who plays it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>zeigt %1</translation>
    </message>
    <message>
        <source>a card face down</source>
        <translation>eine Karte verdeckt</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n Karte verdeckt</numerusform>
            <numerusform>%n Karten verdeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 visible points</source>
        <translation>%1 sichtbare Punkte</translation>
    </message>
    <message>
        <source>out of this hand</source>
        <translation>in diesem Spiel draußen</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>keine Karten</translation>
    </message>
    <message>
        <source>no hand in play</source>
        <translation>kein Spiel im Gang</translation>
    </message>
    <message>
        <source>a click runs a card cycle</source>
        <translation>ein Klick startet eine Kartenrunde</translation>
    </message>
    <message>
        <source>a click runs a betting cycle</source>
        <translation>ein Klick startet eine Setzrunde</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denke nach…</translation>
    </message>
    <message>
        <source>&amp;Enter Bet:</source>
        <translation>&amp;Einsatz:</translation>
    </message>
    <message>
        <source>&amp;Make Bet</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Fold/Quit</source>
        <translation>&amp;Aussteigen</translation>
    </message>
    <message>
        <source>To stay in: %1</source>
        <translation>Zum Bleiben: %1</translation>
    </message>
    <message>
        <source>Do You Want another Card?</source>
        <translation>Möchten Sie noch eine Karte?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Change Player&apos;s Names</source>
        <translation>Namen der Spieler ändern</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>played by a person</source>
        <translation>von einem Menschen gespielt</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>vom Computer gespielt</translation>
    </message>
    <message>
        <source>C&amp;hange Cards</source>
        <translation>&amp;Kartenrücken wechseln</translation>
    </message>
    <message>
        <source>Card deck:</source>
        <translation>Kartenspiel:</translation>
    </message>
    <message>
        <source>Ostrel (our own)</source>
        <translation>Ostrel (unser eigenes)</translation>
    </message>
    <message>
        <source>Computer players: standard</source>
        <translation>Computerspieler: normal</translation>
    </message>
    <message>
        <source>Computer players: strong</source>
        <translation>Computerspieler: stark</translation>
    </message>
    <message>
        <source>Computer players: expert</source>
        <translation>Computerspieler: Experte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>About Tressik</source>
        <translation>Über Tressik</translation>
    </message>
    <message>
        <source>Ostrel Zolba Card Game - Version 1.0</source>
        <translation>Ostrel Zolba Kartenspiel - Version 1.0</translation>
    </message>
    <message>
        <source>Past Champions</source>
        <translation>Frühere Sieger</translation>
    </message>
    <message>
        <source>You hold %1, playing for %2</source>
        <extracomment>In a turn dialog when one person plays: the seat&apos;s own total and its target (7 or 27).</extracomment>
        <translation>Sie haben %1 und spielen auf %2</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>%1 is betting</source>
        <extracomment>The status line: %1 is the seat&apos;s name.</extracomment>
        <translation>%1 setzt</translation>
    </message>
    <message>
        <source>%1 is asked for a card</source>
        <extracomment>The status line: %1 is the seat&apos;s name.</extracomment>
        <translation>%1 wird nach einer Karte gefragt</translation>
    </message>
    <message>
        <source>Deal a new game (F2)</source>
        <translation>Neues Spiel geben (F2)</translation>
    </message>
    <message>
        <source>Click the pile: betting cycle</source>
        <translation>Auf den Stapel klicken: Setzrunde</translation>
    </message>
    <message>
        <source>Click the pile: card cycle</source>
        <translation>Auf den Stapel klicken: Kartenrunde</translation>
    </message>
    <message>
        <source>Playing on: betting cycle</source>
        <translation>Es geht weiter: Setzrunde</translation>
    </message>
    <message>
        <source>Playing on: card cycle</source>
        <translation>Es geht weiter: Kartenrunde</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Starting Card Cycle now...</source>
        <extracomment>Said over the pile when a card cycle starts.</extracomment>
        <translation>Die Kartenrunde beginnt...</translation>
    </message>
    <message>
        <source>Starting Betting Cycle now...</source>
        <extracomment>Said over the pile when a betting cycle starts.</extracomment>
        <translation>Die Setzrunde beginnt...</translation>
    </message>
    <message>
        <source>Click on pile with left button to</source>
        <extracomment>The first of two lines on the felt above the pile.</extracomment>
        <translation>Mit der linken Taste auf den Stapel klicken,</translation>
    </message>
    <message>
        <source>start bets or start asking for cards.</source>
        <extracomment>The second of two lines on the felt above the pile.</extracomment>
        <translation>um zu setzen oder Karten anzubieten.</translation>
    </message>
    <message>
        <source>Visible Points</source>
        <translation>Sichtbare Punkte</translation>
    </message>
    <message>
        <source>TOTAL POINTS</source>
        <translation>PUNKTE GESAMT</translation>
    </message>
    <message>
        <source>HUMANS!
Check your bottom card now.
Before starting bet cycle.</source>
        <extracomment>The box after a deal: the people look at their face-down card.</extracomment>
        <translation>MENSCHEN!
Schauen Sie jetzt Ihre verdeckte Karte an.
Vor der Setzrunde.</translation>
    </message>
    <message>
        <source>Hi There</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>The Low Winner(s):   %1
The High Winner(s):  %2
The Low Share is %3,  High is %4</source>
        <extracomment>%1 the low winners&apos; names, %2 the high winners&apos; names, %3 and %4 their shares in chips.</extracomment>
        <translation>Sieger unten:   %1
Sieger oben:    %2
Der untere Anteil ist %3,  der obere %4</translation>
    </message>
    <message>
        <source>Game Over - Here are the Winners</source>
        <translation>Spiel vorbei - die Sieger</translation>
    </message>
    <message>
        <source>That completes one round of deals.
How did you do??

Resetting the player&apos;s banks to 250 chips.</source>
        <translation>Damit ist eine Runde von Spielen vorbei.
Wie lief es??

Jede Bank beginnt wieder mit 250 Chips.</translation>
    </message>
    <message>
        <source>Dealing Round Completed</source>
        <translation>Runde beendet</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Error Opening %1</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Fehler beim Öffnen von %1</translation>
    </message>
    <message>
        <source>Error Writing %1</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Fehler beim Schreiben von %1</translation>
    </message>
    <message>
        <source>%1 is not a bet</source>
        <extracomment>%1 is what the person typed.</extracomment>
        <translation>%1 ist kein Einsatz</translation>
    </message>
    <message>
        <source>%1 is below your bet of %2</source>
        <extracomment>%1 is what the person typed, %2 the seat&apos;s bet.</extracomment>
        <translation>%1 liegt unter Ihrem Einsatz von %2</translation>
    </message>
    <message>
        <source>Lets start with one</source>
        <extracomment>A computer player&apos;s words when it opens the betting.</extracomment>
        <translation>Fangen wir mit einem an</translation>
    </message>
    <message>
        <source>Open with 1</source>
        <extracomment>The Hint&apos;s advice, at the start of its line.</extracomment>
        <translation>Mit 1 eröffnen</translation>
    </message>
    <message>
        <source>Call %1</source>
        <extracomment>The Hint&apos;s advice: match the bet of %1 chips.</extracomment>
        <translation>Mitgehen bei %1</translation>
    </message>
    <message>
        <source>Stay at %1</source>
        <extracomment>The Hint&apos;s advice: the seat has already bet %1 chips, the bet to match, and stays there.</extracomment>
        <translation>Bei %1 bleiben</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <extracomment>The Hint&apos;s advice: raise the bet to %1 chips.</extracomment>
        <translation>Erhöhen auf %1</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>The Hint&apos;s advice: leave the hand.</extracomment>
        <translation>Aussteigen</translation>
    </message>
    <message>
        <source>Take a card</source>
        <extracomment>The Hint&apos;s advice: answer Yes to &quot;another card?&quot;.</extracomment>
        <translation>Eine Karte nehmen</translation>
    </message>
    <message>
        <source>No card</source>
        <extracomment>The Hint&apos;s advice: answer No to &quot;another card?&quot;.</extracomment>
        <translation>Keine Karte</translation>
    </message>
    <message>
        <source>opening with 1</source>
        <extracomment>An answer as a deed, the subject of a sentence (&quot;opening with 1 wins about …&quot;).</extracomment>
        <translation>Eröffnen mit 1</translation>
    </message>
    <message>
        <source>calling %1</source>
        <extracomment>An answer as a deed, the subject of a sentence: matching the bet of %1 chips.</extracomment>
        <translation>Mitgehen bei %1</translation>
    </message>
    <message>
        <source>staying at %1</source>
        <extracomment>An answer as a deed, the subject of a sentence: staying at one&apos;s own bet of %1.</extracomment>
        <translation>Bleiben bei %1</translation>
    </message>
    <message>
        <source>raising to %1</source>
        <extracomment>An answer as a deed, the subject of a sentence: raising the bet to %1 chips.</extracomment>
        <translation>Erhöhen auf %1</translation>
    </message>
    <message>
        <source>folding</source>
        <extracomment>An answer as a deed, the subject of a sentence: leaving the hand.</extracomment>
        <translation>Aussteigen</translation>
    </message>
    <message>
        <source>taking a card</source>
        <extracomment>An answer as a deed, the subject of a sentence: taking another card.</extracomment>
        <translation>das Nehmen einer Karte</translation>
    </message>
    <message>
        <source>passing</source>
        <extracomment>An answer as a deed, the subject of a sentence: taking no card.</extracomment>
        <translation>Passen</translation>
    </message>
    <message>
        <source>you play for %2 and show %1</source>
        <extracomment>The Hint at a shared screen, after the advice: %2 the side played for (7 or 27), %1 the points the seat shows.</extracomment>
        <translation>Sie spielen auf %2 und zeigen %1</translation>
    </message>
    <message>
        <source>you hold %1 playing for %2</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, %2 the side played for (7 or 27).</extracomment>
        <translation>Sie haben %1 und spielen auf %2</translation>
    </message>
    <message>
        <source>you hold %1 playing for %2, exactly</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, exactly the side %2 played for.</extracomment>
        <translation>Sie haben genau %1 und spielen auf %2</translation>
    </message>
    <message>
        <source>you hold %1 playing for %2; no card can bust you</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, %2 the side played for.</extracomment>
        <translation>Sie haben %1 und spielen auf %2; mit keiner Karte können Sie sich überkaufen</translation>
    </message>
    <message numerus="yes">
        <source>you hold %1 playing for %2; a card of %5 or less helps, %n of the %4 left</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, %2 the side played for; a card of %5 points or less helps, and %n of the %4 cards left in the pile are such cards.</extracomment>
        <translation>
            <numerusform>Sie haben %1 und spielen auf %2; eine Karte bis %5 hilft, %n der %4 übrigen</numerusform>
            <numerusform>Sie haben %1 und spielen auf %2; eine Karte bis %5 hilft, %n der %4 übrigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you hold %1 playing for %2; only a card of 0.5 helps, %n of the %4 left</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, %2 the side played for; only a court card (half a point) helps, and %n of the %4 cards left in the pile are such cards.</extracomment>
        <translation>
            <numerusform>Sie haben %1 und spielen auf %2; nur eine Karte zu 0.5 hilft, %n der %4 übrigen</numerusform>
            <numerusform>Sie haben %1 und spielen auf %2; nur eine Karte zu 0.5 hilft, %n der %4 übrigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, %5 wins about %3 chips more than %6 (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; %5 (the advice, as a deed) wins about %3 chips more than %6 (the best other answer), %4 the standard error.</extracomment>
        <translation>
            <numerusform>; %n-mal durchgespielt: %5 gewinnt etwa %3 Chips mehr als %6 (± %4)</numerusform>
            <numerusform>; %n-mal durchgespielt: %5 gewinnt etwa %3 Chips mehr als %6 (± %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, %5 loses about %3 chips less than %6 (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; %5 (the advice, as a deed, often folding) loses about %3 chips less than %6 (the best other answer), %4 the standard error. It never says that folding wins chips.</extracomment>
        <translation>
            <numerusform>; %n-mal durchgespielt: %5 verliert etwa %3 Chips weniger als %6 (± %4)</numerusform>
            <numerusform>; %n-mal durchgespielt: %5 verliert etwa %3 Chips weniger als %6 (± %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, nothing did clearly better; %6 came out the same</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; no other answer was ahead by two standard errors, and %6 (the best other answer) gave the same on every deal.</extracomment>
        <translation>
            <numerusform>; %n-mal durchgespielt: nichts war deutlich besser; %6 schnitt gleich ab</numerusform>
            <numerusform>; %n-mal durchgespielt: nichts war deutlich besser; %6 schnitt gleich ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, nothing did clearly better; %6 came out %3 chips behind (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; no other answer was ahead by two standard errors; %6 (the best other answer) came out %3 chips behind the advice, %4 the standard error.</extracomment>
        <translation>
            <numerusform>; %n-mal durchgespielt: nichts war deutlich besser; %6 lag %3 Chips zurück (± %4)</numerusform>
            <numerusform>; %n-mal durchgespielt: nichts war deutlich besser; %6 lag %3 Chips zurück (± %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, nothing did clearly better; %6 came out %3 chips ahead (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; no other answer was ahead by two standard errors; %6 (the best other answer) came out %3 chips ahead of the advice, less than two errors (%4 the standard error).</extracomment>
        <translation>
            <numerusform>; %n-mal durchgespielt: nichts war deutlich besser; %6 lag %3 Chips vorn (± %4)</numerusform>
            <numerusform>; %n-mal durchgespielt: nichts war deutlich besser; %6 lag %3 Chips vorn (± %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, but on the last %2 of them %6 did better, by about %3 chips (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times, but on the last %2 of those deals (fresh ones, not those that chose the advice) %6 (another answer, as a deed) did better by about %3 chips, %4 the standard error.</extracomment>
        <translation>
            <numerusform>; %n-mal durchgespielt, doch bei den letzten %2 davon schnitt %6 besser ab, um etwa %3 Chips (± %4)</numerusform>
            <numerusform>; %n-mal durchgespielt, doch bei den letzten %2 davon schnitt %6 besser ab, um etwa %3 Chips (± %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2%3</source>
        <extracomment>The Hint&apos;s whole line: %1 the advice (&quot;Call 1&quot;), %2 the seat&apos;s hand (&quot;you hold …&quot;), %3 what the deals played out found (it starts with its own &quot;; &quot;), or nothing.</extracomment>
        <translation>%1: %2%3</translation>
    </message>
    <message>
        <source>Hand %1, dealt by %2.</source>
        <extracomment>The table log: %1 the hand&apos;s number, %2 the dealer&apos;s name.</extracomment>
        <translation>Spiel %1, gegeben von %2.</translation>
    </message>
    <message>
        <source>%1 gets %2 and shows %3.</source>
        <extracomment>The table log: %1 a seat&apos;s name, %2 the card it got (&quot;the queen of hearts&quot;), %3 the points it now shows.</extracomment>
        <translation>%1 bekommt %2 und zeigt %3.</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <extracomment>A card in the table log: %1 its rank, %2 its suit.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>ace</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>Ass</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>10</translation>
    </message>
    <message>
        <source>jack</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>König</translation>
    </message>
    <message>
        <source>clubs</source>
        <extracomment>A card&apos;s suit in the table log.</extracomment>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>A card&apos;s suit in the table log.</extracomment>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <extracomment>A card&apos;s suit in the table log.</extracomment>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <extracomment>A card&apos;s suit in the table log.</extracomment>
        <translation>Pik</translation>
    </message>
    <message>
        <source>no card</source>
        <extracomment>The table log: where a card would be named, none.</extracomment>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>%1 is bust and leaves the hand.</source>
        <extracomment>The table log: %1 a seat&apos;s name.</extracomment>
        <translation>%1 hat sich überkauft und verlässt das Spiel.</translation>
    </message>
    <message>
        <source>%1 plays for %2, shows %3 and stands at %4 against a best rival showing %5: </source>
        <extracomment>The table log, before a computer player&apos;s deed: %1 its name, %2 its side (7 or 27), %3 the points it shows, %4 its stand limit, %5 what its best rival shows.</extracomment>
        <translation>%1 spielt auf %2, zeigt %3 und hört bei %4 auf, gegen einen besten Gegner, der %5 zeigt: </translation>
    </message>
    <message>
        <source>%1 plays for %2, shows %3 and stands at %4 (its table has no limit for a best rival showing %5): </source>
        <extracomment>The table log, before a computer player&apos;s deed: %1 its name, %2 its side, %3 the points it shows, %4 its stand limit, %5 what its best rival shows.</extracomment>
        <translation>%1 spielt auf %2, zeigt %3 und hört bei %4 auf (seine Tabelle hat keine Grenze für einen besten Gegner, der %5 zeigt): </translation>
    </message>
    <message>
        <source>opens with 1, </source>
        <extracomment>The table log: a computer player&apos;s deed, then why.</extracomment>
        <translation>eröffnet mit 1, </translation>
    </message>
    <message>
        <source>calls %1, </source>
        <extracomment>The table log: a computer player&apos;s deed (matching the bet of %1), then why.</extracomment>
        <translation>geht mit %1 mit, </translation>
    </message>
    <message>
        <source>raises to %1, </source>
        <extracomment>The table log: a computer player&apos;s deed, then why.</extracomment>
        <translation>erhöht auf %1, </translation>
    </message>
    <message>
        <source>drops out, </source>
        <extracomment>The table log: a computer player&apos;s deed, then why.</extracomment>
        <translation>steigt aus, </translation>
    </message>
    <message>
        <source>takes a card, </source>
        <extracomment>The table log: a computer player&apos;s deed, then why.</extracomment>
        <translation>nimmt eine Karte, </translation>
    </message>
    <message>
        <source>passes, </source>
        <extracomment>The table log: a computer player&apos;s deed (no card), then why.</extracomment>
        <translation>passt, </translation>
    </message>
    <message>
        <source>nobody has bet yet and no card has been taken</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>noch hat niemand gesetzt und niemand eine Karte genommen</translation>
    </message>
    <message>
        <source>holds exactly %1</source>
        <extracomment>The table log: why a computer player did what it did; %1 its side (7 or 27).</extracomment>
        <translation>hat genau %1</translation>
    </message>
    <message>
        <source>the only seat playing for 7</source>
        <extracomment>The table log: why a computer player did what it did.</extracomment>
        <translation>der einzige Platz, der auf 7 spielt</translation>
    </message>
    <message>
        <source>above its stand limit with the bet at 2 or less</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>über seiner Grenze, bei einem Einsatz von 2 oder weniger</translation>
    </message>
    <message>
        <source>above its stand limit after at most one pass</source>
        <extracomment>The table log: why a computer player took a card or not.</extracomment>
        <translation>über seiner Grenze nach höchstens einmal Passen</translation>
    </message>
    <message>
        <source>nobody else plays for %1</source>
        <extracomment>The table log: why a computer player did what it did; %1 its side.</extracomment>
        <translation>sonst spielt niemand auf %1</translation>
    </message>
    <message>
        <source>just below %1 with a lower stand limit</source>
        <extracomment>The table log: why a computer player did what it did; %1 its side.</extracomment>
        <translation>knapp unter %1, mit einer niedrigeren Grenze</translation>
    </message>
    <message>
        <source>shows 3.5 or less and bluffs, one time in five</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>zeigt 3.5 oder weniger und blufft, einmal von fünf</translation>
    </message>
    <message>
        <source>shows 23.5 or more and bluffs, one time in five</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>zeigt 23.5 oder mehr und blufft, einmal von fünf</translation>
    </message>
    <message>
        <source>hopes for help below 25: %1, best rival showing %2</source>
        <extracomment>The table log: why a computer player bet as it did; %1 its chance of help, %2 what its best rival shows.</extracomment>
        <translation>hofft unter 25 auf Hilfe: %1, bester Gegner zeigt %2</translation>
    </message>
    <message>
        <source>no rule calls for more</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>keine Regel verlangt mehr</translation>
    </message>
    <message>
        <source>a person bet higher, so it matches that instead of raising to 3</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>ein Mensch hat höher gesetzt, also zieht er gleich, statt auf 3 zu erhöhen</translation>
    </message>
    <message>
        <source>played the hand out and found it better than its table&apos;s answer</source>
        <extracomment>The table log: why an expert did what it did.</extracomment>
        <translation>hat das Spiel zu Ende gespielt und es besser gefunden als die Antwort seiner Tabelle</translation>
    </message>
    <message>
        <source>below its stand limit after passing</source>
        <extracomment>The table log: why a computer player took a card or not.</extracomment>
        <translation>unter seiner Grenze, nachdem er gepasst hat</translation>
    </message>
    <message>
        <source>4.5 or more below %1</source>
        <extracomment>The table log: why a computer player took a card or not; %1 its side.</extracomment>
        <translation>4.5 oder mehr unter %1</translation>
    </message>
    <message>
        <source>1.5 to 4 below %1</source>
        <extracomment>The table log: why a computer player took a card or not; %1 its side.</extracomment>
        <translation>1.5 bis 4 unter %1</translation>
    </message>
    <message>
        <source>close to %1 after two passes</source>
        <extracomment>The table log: why a computer player took a card; %1 its side.</extracomment>
        <translation>nah an %1 nach zweimal Passen</translation>
    </message>
    <message>
        <source>close to %1, waiting for two passes</source>
        <extracomment>The table log: why a computer player passed; %1 its side.</extracomment>
        <translation>nah an %1, wartet zweimal Passen ab</translation>
    </message>
    <message>
        <source>a poor chance of help, no card can help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile.</extracomment>
        <translation>eine schlechte Aussicht auf Hilfe, keine Karte kann helfen</translation>
    </message>
    <message numerus="yes">
        <source>a poor chance of help, %n of %2 cards would help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile; %n of the %2 cards left would help.</extracomment>
        <translation>
            <numerusform>eine schlechte Aussicht auf Hilfe, %n von %2 Karten würde helfen</numerusform>
            <numerusform>eine schlechte Aussicht auf Hilfe, %n von %2 Karten würden helfen</numerusform>
        </translation>
    </message>
    <message>
        <source>a fair chance of help, no card can help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile.</extracomment>
        <translation>eine mäßige Aussicht auf Hilfe, keine Karte kann helfen</translation>
    </message>
    <message numerus="yes">
        <source>a fair chance of help, %n of %2 cards would help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile; %n of the %2 cards left would help.</extracomment>
        <translation>
            <numerusform>eine mäßige Aussicht auf Hilfe, %n von %2 Karten würde helfen</numerusform>
            <numerusform>eine mäßige Aussicht auf Hilfe, %n von %2 Karten würden helfen</numerusform>
        </translation>
    </message>
    <message>
        <source>a good chance of help, no card can help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile.</extracomment>
        <translation>eine gute Aussicht auf Hilfe, keine Karte kann helfen</translation>
    </message>
    <message numerus="yes">
        <source>a good chance of help, %n of %2 cards would help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile; %n of the %2 cards left would help.</extracomment>
        <translation>
            <numerusform>eine gute Aussicht auf Hilfe, %n von %2 Karten würde helfen</numerusform>
            <numerusform>eine gute Aussicht auf Hilfe, %n von %2 Karten würden helfen</numerusform>
        </translation>
    </message>
    <message>
        <source>. Pot %1.</source>
        <extracomment>The table log: the end of a computer player&apos;s bet; %1 the chips in the pot.</extracomment>
        <translation>. Pott %1.</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The table log: the end of a line.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 bets %2. Pot %3.</source>
        <extracomment>The table log: %1 a person&apos;s seat, %2 its bet, %3 the chips in the pot.</extracomment>
        <translation>%1 setzt %2. Pott %3.</translation>
    </message>
    <message>
        <source>%1 enters &quot;%2&quot;, refused: it is not a number of chips above 0.</source>
        <extracomment>The table log: %1 a person&apos;s seat, %2 what was typed.</extracomment>
        <translation>%1 gibt „%2“ ein, abgelehnt: Das ist keine Zahl von Chips über 0.</translation>
    </message>
    <message>
        <source>%1 enters &quot;%2&quot;, refused: it is below the %3 already bet.</source>
        <extracomment>The table log: %1 a person&apos;s seat, %2 what was typed, %3 its bet so far.</extracomment>
        <translation>%1 gibt „%2“ ein, abgelehnt: Das liegt unter den schon gesetzten %3.</translation>
    </message>
    <message>
        <source>%1 folds and leaves the hand.</source>
        <extracomment>The table log: %1 a person&apos;s seat.</extracomment>
        <translation>%1 steigt aus und verlässt das Spiel.</translation>
    </message>
    <message>
        <source>%1 takes a card.</source>
        <extracomment>The table log: %1 a person&apos;s seat.</extracomment>
        <translation>%1 nimmt eine Karte.</translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>The table log: %1 a person&apos;s seat (no card).</extracomment>
        <translation>%1 passt.</translation>
    </message>
    <message>
        <source>Showdown:</source>
        <extracomment>The table log: the start of the showdown&apos;s line, every seat&apos;s total after it.</extracomment>
        <translation>Aufdecken:</translation>
    </message>
    <message>
        <source> %1 %2</source>
        <extracomment>The table log, at the showdown: %1 the first seat&apos;s name, %2 its total.</extracomment>
        <translation> %1 %2</translation>
    </message>
    <message>
        <source> %1 out</source>
        <extracomment>The table log, at the showdown: %1 the first seat&apos;s name; it left the hand.</extracomment>
        <translation> %1 draußen</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <extracomment>The table log, at the showdown: %1 a seat&apos;s name, %2 its total.</extracomment>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>, %1 out</source>
        <extracomment>The table log, at the showdown: %1 a seat&apos;s name; it left the hand.</extracomment>
        <translation>, %1 draußen</translation>
    </message>
    <message>
        <source>Nobody wins low</source>
        <extracomment>The table log: the start of the winners&apos; line.</extracomment>
        <translation>Niemand gewinnt niedrig</translation>
    </message>
    <message numerus="yes">
        <source>Low: %1 nearest 7, %n chips each</source>
        <extracomment>The table log: the start of the winners&apos; line; %1 the low winners&apos; names, %n chips each.</extracomment>
        <translation>
            <numerusform>Niedrig: %1 am nächsten an 7, je %n Chip</numerusform>
            <numerusform>Niedrig: %1 am nächsten an 7, je %n Chips</numerusform>
        </translation>
    </message>
    <message>
        <source>; nobody wins high.</source>
        <extracomment>The table log: the winners&apos; line, after the low winners.</extracomment>
        <translation>; niemand gewinnt hoch.</translation>
    </message>
    <message numerus="yes">
        <source>; high: %1 nearest 27, %n chips each.</source>
        <extracomment>The table log: the winners&apos; line, after the low winners; %1 the high winners&apos; names, %n chips each.</extracomment>
        <translation>
            <numerusform>; hoch: %1 am nächsten an 27, je %n Chip.</numerusform>
            <numerusform>; hoch: %1 am nächsten an 27, je %n Chips.</numerusform>
        </translation>
    </message>
    <message>
        <source> The odd chip goes to no one.</source>
        <extracomment>The table log: the winners&apos; line, the chip the split left over.</extracomment>
        <translation> Der übrige Chip geht an niemanden.</translation>
    </message>
    <message>
        <source> The high share holds the odd chip.</source>
        <extracomment>The table log: the winners&apos; line, the chip the split left over.</extracomment>
        <translation> Der hohe Anteil enthält den übrigen Chip.</translation>
    </message>
    <message>
        <source> Pot %1.</source>
        <extracomment>The table log: the end of the winners&apos; line; %1 the chips left in the pot.</extracomment>
        <translation> Pott %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of names in the table log: the last two.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of names in the table log: a name, then the rest.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>End of the dealing round: %1 leads with %n chips. Every bank goes back to %3.</source>
        <extracomment>The table log: %1 the leader&apos;s name, %n its chips, %3 the chips every bank starts with.</extracomment>
        <translation>
            <numerusform>Ende der Runde: %1 führt mit %n Chip. Jede Bank beginnt wieder mit %3.</numerusform>
            <numerusform>Ende der Runde: %1 führt mit %n Chips. Jede Bank beginnt wieder mit %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>(no network address found)</source>
        <translation>(keine Netzwerkadresse gefunden)</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Einen Tisch anbieten</translation>
    </message>
    <message>
        <source>any free port</source>
        <translation>beliebiger freier Port</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Dieser Computer:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anbieten</translation>
    </message>
    <message>
        <source>Stop Hosting</source>
        <translation>Nicht mehr anbieten</translation>
    </message>
    <message>
        <source>Hosting on port %1. Seat 4 joins with Deal -&gt; &quot;Join a Table…&quot; on the other computer, with an address above, the port and the code.</source>
        <extracomment>%1 is the port the table listens on.</extracomment>
        <translation>Der Tisch ist auf Port %1 angeboten. Platz 4 tritt am anderen Computer mit Geben -&gt; „An einem Tisch mitspielen…“ bei, mit einer Adresse von oben, dem Port und dem Code.</translation>
    </message>
    <message>
        <source>The table is listed there as “%1”.</source>
        <extracomment>%1 is the name the table is announced with on the local network.</extracomment>
        <translation>Dort steht der Tisch als „%1“ in der Liste.</translation>
    </message>
    <message>
        <source>The table cannot be hosted: %1.</source>
        <extracomment>%1 says why the secrecy library could not be started.</extracomment>
        <translation>Der Tisch kann nicht angeboten werden: %1.</translation>
    </message>
    <message>
        <source>Drawing the table&apos;s key from the code…</source>
        <translation>Der Schlüssel des Tisches wird aus dem Code gewonnen…</translation>
    </message>
    <message>
        <source>Not enough memory to draw the table&apos;s key.</source>
        <translation>Nicht genug Speicher, um den Schlüssel des Tisches zu gewinnen.</translation>
    </message>
    <message>
        <source>Waiting for %1 on the other computer</source>
        <extracomment>The host&apos;s status line while seat 4 decides: %1 is the seat&apos;s name.</extracomment>
        <translation>Warten auf %1 am anderen Computer</translation>
    </message>
    <message>
        <source>Seat 4 has joined from another computer</source>
        <translation>Platz 4 spielt jetzt von einem anderen Computer mit</translation>
    </message>
    <message>
        <source>Seat 4 has left (%1): the computer plays it from its next turn</source>
        <translation>Platz 4 ist gegangen (%1): Der Computer spielt ihn ab seinem nächsten Zug</translation>
    </message>
    <message>
        <source>Hosting a table on port %1: waiting for seat 4 to join</source>
        <extracomment>The host&apos;s status line: %1 is the port the table listens on.</extracomment>
        <translation>Der Tisch ist auf Port %1 angeboten: Warten, bis Platz 4 mitspielt</translation>
    </message>
</context>
<context>
    <name>Join</name>
    <message>
        <source>Join a Table</source>
        <translation>An einem Tisch mitspielen</translation>
    </message>
    <message>
        <source>Host&apos;s address:</source>
        <translation>Adresse des Gastgebers:</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>On this network:</source>
        <translation>In diesem Netzwerk:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Mitspielen</translation>
    </message>
    <message>
        <source>The table cannot be joined: %1.</source>
        <extracomment>%1 says why the secrecy library could not be started.</extracomment>
        <translation>Dem Tisch kann nicht beigetreten werden: %1.</translation>
    </message>
    <message>
        <source>The address is not one (host, host:port, an IPv6 address or [v6]:port).</source>
        <translation>Das ist keine Adresse (Rechner, Rechner:Port, eine IPv6-Adresse oder [v6]:Port).</translation>
    </message>
    <message>
        <source>The join code is %1; %2.</source>
        <extracomment>%1 lists the symbols a code is made of, %2 says what is wrong with the one typed.</extracomment>
        <translation>Der Beitrittscode besteht aus %1; %2.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2…</source>
        <extracomment>%1 is the host&apos;s address, %2 its port.</extracomment>
        <translation>Verbindung zu %1:%2…</translation>
    </message>
    <message>
        <source>Ostrel (Zolba) Card Game: seat 4 at %1</source>
        <extracomment>The joining window&apos;s title: %1 is the host&apos;s address.</extracomment>
        <translation>Ostrel (Zolba) Kartenspiel: Platz 4 bei %1</translation>
    </message>
    <message>
        <source>Joining the table at %1:%2</source>
        <translation>Beitritt zum Tisch bei %1:%2</translation>
    </message>
    <message>
        <source>Checking the join code…</source>
        <translation>Der Beitrittscode wird geprüft…</translation>
    </message>
    <message>
        <source>Knocking at the table…</source>
        <translation>Am Tisch wird angeklopft…</translation>
    </message>
    <message>
        <source>The table already has a player at seat 4.</source>
        <translation>Der Tisch hat schon jemanden auf Platz 4.</translation>
    </message>
    <message>
        <source>The host did not take the join code.</source>
        <translation>Der Gastgeber hat den Beitrittscode nicht angenommen.</translation>
    </message>
    <message>
        <source>The host has ended the table: %1.</source>
        <extracomment>%1 is the host&apos;s reason, as the host&apos;s program gives it.</extracomment>
        <translation>Der Gastgeber hat den Tisch beendet: %1.</translation>
    </message>
    <message>
        <source>The host has ended the table.</source>
        <translation>Der Gastgeber hat den Tisch beendet.</translation>
    </message>
    <message>
        <source>The table is lost: %1.</source>
        <extracomment>%1 says how the connection was lost.</extracomment>
        <translation>Der Tisch ist verloren: %1.</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Table Log</source>
        <translation>Tischprotokoll</translation>
    </message>
    <message>
        <source>&amp;Copy Log</source>
        <translation>Protokoll &amp;kopieren</translation>
    </message>
    <message>
        <source>Hand history up to</source>
        <translation>Spielverlauf bis zu</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>After the size of the hand history, in megabytes.</extracomment>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Voll&amp;bild</translation>
    </message>
    <message>
        <source>About &amp;Ostrel Zolba</source>
        <translation>Über &amp;Ostrel Zolba</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>&amp;Deal a New Game</source>
        <translation>&amp;Neues Spiel geben</translation>
    </message>
    <message>
        <source>Deal &amp;Humans Face Up</source>
        <translation>Menschen &amp;offen geben</translation>
    </message>
    <message>
        <source>&amp;Clear Table</source>
        <translation>Tisch &amp;leeren</translation>
    </message>
    <message>
        <source>H&amp;ost a Table…</source>
        <translation>Einen Tisch &amp;anbieten…</translation>
    </message>
    <message>
        <source>&amp;Join a Table…</source>
        <translation>An einem Tisch &amp;mitspielen…</translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Program &amp;Speed</source>
        <translation>Spiel&amp;tempo</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>S&amp;low </source>
        <translation>&amp;Langsam </translation>
    </message>
    <message>
        <source>Disable S&amp;ounds</source>
        <translation>Klän&amp;ge aus</translation>
    </message>
    <message>
        <source>&amp;Play On When Out</source>
        <translation>&amp;Weiterspielen, wenn draußen</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Show &amp;Winners</source>
        <translation>&amp;Sieger zeigen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Last Hand</source>
        <translation>&amp;Letztes Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ostrel General &amp;Help</source>
        <translation>Ostrel &amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tressik</source>
        <translation>Über &amp;Tressik</translation>
    </message>
    <message>
        <source>Enable S&amp;ounds</source>
        <translation>Klän&amp;ge an</translation>
    </message>
    <message>
        <source>&amp;Table Log</source>
        <translation>Tisch&amp;protokoll</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Look at Seat &amp;1&apos;s Card</source>
        <translation>Karte von Platz &amp;1 ansehen</translation>
    </message>
    <message>
        <source>Look at Seat &amp;4&apos;s Card</source>
        <translation>Karte von Platz &amp;4 ansehen</translation>
    </message>
    <message>
        <source>Deal O&amp;n</source>
        <translation>&amp;Dauernd geben</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Visible Points</source>
        <translation>Sichtbare Punkte</translation>
    </message>
    <message>
        <source>Bet Levels in Chips</source>
        <translation>Einsätze in Chips</translation>
    </message>
    <message>
        <source>Total Pot</source>
        <translation>Pott gesamt</translation>
    </message>
    <message>
        <source>Player&apos;s Bank</source>
        <translation>Bank der Spieler</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Chips</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Low Wins</source>
        <translation>Siege unten</translation>
    </message>
    <message>
        <source>High Wins</source>
        <translation>Siege oben</translation>
    </message>
    <message>
        <source>Both Halves</source>
        <translation>Beide Hälften</translation>
    </message>
    <message>
        <source>Busts</source>
        <translation>Überkauft</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>Ausgestiegen</translation>
    </message>
    <message>
        <source>Drops</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Chips Won</source>
        <translation>Chips gewonnen</translation>
    </message>
    <message>
        <source>Chips Lost</source>
        <translation>Chips verloren</translation>
    </message>
    <message>
        <source>Rounds Led</source>
        <translation>Runden vorn</translation>
    </message>
    <message>
        <source>Best Bank</source>
        <translation>Beste Bank</translation>
    </message>
    <message>
        <source>Net chips per hand played (won less lost)</source>
        <translation>Chips je gespieltem Spiel (gewonnen weniger verloren)</translation>
    </message>
    <message>
        <source>No hands counted yet</source>
        <translation>Noch keine Spiele gezählt</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>Statistik &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Forget every player&apos;s statistics and start counting again?</source>
        <translation>Die Statistik aller Spieler vergessen und neu zu zählen beginnen?</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Ostrel Zolba is already running, and its window could not be brought to the front.</source>
        <translation>Ostrel Zolba läuft schon, und sein Fenster konnte nicht nach vorn geholt werden.</translation>
    </message>
    <message>
        <source>About Ostrel Zolba</source>
        <translation>Über Ostrel Zolba</translation>
    </message>
    <message>
        <source>Ostrel Zolba %1

A six-seat card game for the Linux desktop.

Free software: the program, its card pictures, sounds, data files and help may be shared and changed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.

The game&apos;s folder:
%2</source>
        <extracomment>%1 is the version, %2 the game&apos;s folder.</extracomment>
        <translation>Ostrel Zolba %1

Ein Kartenspiel für sechs Plätze auf dem Linux-Desktop.

Freie Software: das Programm, seine Kartenbilder, Klänge, Datendateien und Hilfe dürfen unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later), weitergegeben und verändert werden. Es gibt keine Gewährleistung.

Der Ordner des Spiels:
%2</translation>
    </message>
    <message>
        <source>Card Deck</source>
        <translation>Kartenspiel</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; could not be read. The cards are drawn with our own deck.</source>
        <translation>Das Kartenspiel „%1“ konnte nicht gelesen werden. Die Karten werden mit unserem eigenen gezeichnet.</translation>
    </message>
    <message>
        <source>Hand %1 of %2</source>
        <translation>Spiel %1 von %2</translation>
    </message>
    <message>
        <source>Dealer: %1</source>
        <translation>Geber: %1</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pott: %1</translation>
    </message>
    <message>
        <source>%1 is not a bet</source>
        <translation>%1 ist kein Einsatz</translation>
    </message>
    <message>
        <source>%1 is below the bet of %2</source>
        <translation>%1 liegt unter dem Einsatz von %2</translation>
    </message>
    <message>
        <source>%1: %2, asked again at the next pass</source>
        <translation>%1: %2, wird in der nächsten Runde wieder gefragt</translation>
    </message>
    <message>
        <source>%1: asked again</source>
        <translation>%1: wird wieder gefragt</translation>
    </message>
    <message>
        <source>Deal a New Game</source>
        <translation>Neues Spiel geben</translation>
    </message>
    <message>
        <source>Throw away this hand and its pot?</source>
        <translation>Dieses Spiel und seinen Pott verwerfen?</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Ostrel General Help</source>
        <translation>Ostrel Hilfe</translation>
    </message>
    <message>
        <source>Last Hand</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>Ostrel (Zolba) Card Game</source>
        <translation>Ostrel (Zolba) Kartenspiel</translation>
    </message>
    <message>
        <source>The game folder %1 is in use by %2: one game at a time plays there.</source>
        <extracomment>%1 the game&apos;s folder, %2 the program that plays there (which, on which computer).</extracomment>
        <translation>Der Spielordner %1 wird von %2 benutzt: Dort spielt immer nur ein Spiel.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Ostrel Zolba&lt;/h1&gt;&lt;p&gt;Six seats play for the pot: get your card points as close as possible to 7 or to 27. Deal with F2 or &quot;Deal a New Game&quot;, then click the pile (or press the space bar) to run a betting cycle and a card cycle in turn.&lt;/p&gt;&lt;p&gt;The full help, help/zolba-help.html, was not found in the game&apos;s folder.&lt;/p&gt;</source>
        <extracomment>The help window when its page is missing (HTML).</extracomment>
        <translation>&lt;h1&gt;Ostrel Zolba&lt;/h1&gt;&lt;p&gt;Sechs Plätze spielen um den Pott: Bringen Sie Ihre Kartenpunkte so nah wie möglich an 7 oder an 27. Geben Sie mit F2 oder „Neues Spiel geben“, dann klicken Sie auf den Stapel (oder drücken die Leertaste), um abwechselnd eine Setzrunde und eine Kartenrunde zu spielen.&lt;/p&gt;&lt;p&gt;Die vollständige Hilfe, help/zolba-help.html, wurde im Ordner des Spiels nicht gefunden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The game has met a fault it cannot go on from: %1.
The table closes.</source>
        <extracomment>A box, after which the table closes: %1 the fault, as the program names it (English).</extracomment>
        <translation>Das Spiel ist auf einen Fehler gestoßen, nach dem es nicht weitergehen kann: %1.
Der Tisch wird geschlossen.</translation>
    </message>
    <message>
        <source>The preferences file %1 is not a plain file that can be read (or larger than any). The game starts with its own settings and keeps none of your changes to them.</source>
        <extracomment>A box at start-up: %1 the preferences file (or the lock file beside it).</extracomment>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche lesbare Datei (oder größer als jede). Das Spiel beginnt mit seinen eigenen Einstellungen und behält keine Ihrer Änderungen daran.</translation>
    </message>
    <message>
        <source>The hand history could not be written to %1; the hands that cannot be written are not kept.</source>
        <extracomment>A box: %1 the hand history&apos;s file of the day.</extracomment>
        <translation>Der Spielverlauf konnte nicht nach %1 geschrieben werden; die Spiele, die sich nicht schreiben lassen, werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1.</source>
        <extracomment>A box: %1 the statistics file.</extracomment>
        <translation>Die Statistik konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>the lock file %1 is not a plain file</source>
        <extracomment>Why the game folder cannot be locked: %1 the lock file.</extracomment>
        <translation>die Sperrdatei %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <extracomment>Why the game folder cannot be locked: %1 the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>die Sperrdatei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be written: %2</source>
        <extracomment>Why the game folder cannot be locked: %1 the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>die Sperrdatei %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>The game folder cannot be locked: %1. Another game may play in this folder at the same time.</source>
        <extracomment>A box at start-up: %1 says why the game folder has no lock.</extracomment>
        <translation>Der Spielordner lässt sich nicht sperren: %1. Ein anderes Spiel könnte zugleich in diesem Ordner spielen.</translation>
    </message>
    <message>
        <source>The statistics file %1 is not a plain file that can be read. Counting starts again.</source>
        <extracomment>A box at start-up: %1 the statistics file.</extracomment>
        <translation>Die Statistikdatei %1 ist keine gewöhnliche lesbare Datei. Es wird neu gezählt.</translation>
    </message>
    <message>
        <source>The statistics file %1 is damaged and could not be set aside, so it is left as it is and never written. Counting starts again and is kept only until the game ends.</source>
        <extracomment>A box at start-up: %1 the statistics file.</extracomment>
        <translation>Die Statistikdatei %1 ist beschädigt und ließ sich nicht beiseitelegen; sie bleibt, wie sie ist, und wird nie geschrieben. Es wird neu gezählt, und die Zahlen bleiben nur bis zum Ende des Spiels erhalten.</translation>
    </message>
    <message>
        <source>The statistics file %1 is damaged. It has been kept as %2 and counting starts again.</source>
        <extracomment>A box at start-up: %1 the statistics file, %2 the name it was kept under.</extracomment>
        <translation>Die Statistikdatei %1 ist beschädigt. Sie wurde als %2 aufbewahrt, und es wird neu gezählt.</translation>
    </message>
    <message>
        <source>A table is hosted already.</source>
        <extracomment>Why Host a Table cannot host one now.</extracomment>
        <translation>Ein Tisch wird schon angeboten.</translation>
    </message>
    <message>
        <source>Wait for the turn under way to end, then host the table.</source>
        <extracomment>Why Host a Table cannot host one now.</extracomment>
        <translation>Warten Sie, bis der laufende Zug zu Ende ist, und bieten Sie den Tisch dann an.</translation>
    </message>
</context>
</TS>
