<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Access</name>
    <message>
        <source>seat %1: %2</source>
        <extracomment>A panel for a screen reader: %1 the seat&apos;s number, %2 its figure.</extracomment>
        <translation>place %1 : %2</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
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
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 its rank, %2 its suit (&quot;queen of hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>played by a person</source>
        <translation>joué par une personne</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>joué par l’ordinateur</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A seat for a screen reader: %1 its name, %2 who plays it.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>montre %1</translation>
    </message>
    <message>
        <source>a card face down</source>
        <translation>une carte face cachée</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carte face cachée</numerusform>
            <numerusform>%n cartes faces cachées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 visible points</source>
        <translation>%1 points visibles</translation>
    </message>
    <message>
        <source>out of this hand</source>
        <translation>hors de cette donne</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>aucune carte</translation>
    </message>
    <message>
        <source>no hand in play</source>
        <translation>aucune donne en cours</translation>
    </message>
    <message>
        <source>a click runs a card cycle</source>
        <translation>un clic lance un tour de cartes</translation>
    </message>
    <message>
        <source>a click runs a betting cycle</source>
        <translation>un clic lance un tour de mises</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>&amp;Enter Bet:</source>
        <translation>Votre &amp;mise&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Make Bet</source>
        <translation>&amp;Parier</translation>
    </message>
    <message>
        <source>&amp;Fold/Quit</source>
        <translation>&amp;Se coucher</translation>
    </message>
    <message>
        <source>To stay in: %1</source>
        <translation>Pour rester : %1</translation>
    </message>
    <message>
        <source>Do You Want another Card?</source>
        <translation>Voulez-vous une autre carte ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Change Player&apos;s Names</source>
        <translation>Changer les noms des joueurs</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>played by a person</source>
        <translation>joué par une personne</translation>
    </message>
    <message>
        <source>played by the computer</source>
        <translation>joué par l’ordinateur</translation>
    </message>
    <message>
        <source>C&amp;hange Cards</source>
        <translation>&amp;Changer le dos</translation>
    </message>
    <message>
        <source>Card deck:</source>
        <translation>Jeu de cartes :</translation>
    </message>
    <message>
        <source>Ostrel (our own)</source>
        <translation>Ostrel (le nôtre)</translation>
    </message>
    <message>
        <source>Computer players: standard</source>
        <translation>Joueurs ordinateur : normaux</translation>
    </message>
    <message>
        <source>Computer players: strong</source>
        <translation>Joueurs ordinateur : forts</translation>
    </message>
    <message>
        <source>Computer players: expert</source>
        <translation>Joueurs ordinateur : experts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>About Tressik</source>
        <translation>À propos de Tressik</translation>
    </message>
    <message>
        <source>Ostrel Zolba Card Game - Version 1.0</source>
        <translation>Jeu de cartes Ostrel Zolba - Version 1.0</translation>
    </message>
    <message>
        <source>Past Champions</source>
        <translation>Anciens champions</translation>
    </message>
    <message>
        <source>You hold %1, playing for %2</source>
        <extracomment>In a turn dialog when one person plays: the seat&apos;s own total and its target (7 or 27).</extracomment>
        <translation>Vous avez %1 et jouez pour %2</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>%1 is betting</source>
        <extracomment>The status line: %1 is the seat&apos;s name.</extracomment>
        <translation>%1 mise</translation>
    </message>
    <message>
        <source>%1 is asked for a card</source>
        <extracomment>The status line: %1 is the seat&apos;s name.</extracomment>
        <translation>On demande à %1 s’il veut une carte</translation>
    </message>
    <message>
        <source>Deal a new game (F2)</source>
        <translation>Nouvelle donne (F2)</translation>
    </message>
    <message>
        <source>Click the pile: betting cycle</source>
        <translation>Cliquez sur le talon : tour de mises</translation>
    </message>
    <message>
        <source>Click the pile: card cycle</source>
        <translation>Cliquez sur le talon : tour de cartes</translation>
    </message>
    <message>
        <source>Playing on: betting cycle</source>
        <translation>La partie continue : tour de mises</translation>
    </message>
    <message>
        <source>Playing on: card cycle</source>
        <translation>La partie continue : tour de cartes</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>Abattage</translation>
    </message>
    <message>
        <source>Starting Card Cycle now...</source>
        <extracomment>Said over the pile when a card cycle starts.</extracomment>
        <translation>Le tour de cartes commence...</translation>
    </message>
    <message>
        <source>Starting Betting Cycle now...</source>
        <extracomment>Said over the pile when a betting cycle starts.</extracomment>
        <translation>Le tour de mises commence...</translation>
    </message>
    <message>
        <source>Click on pile with left button to</source>
        <extracomment>The first of two lines on the felt above the pile.</extracomment>
        <translation>Cliquez sur le talon avec le bouton gauche pour</translation>
    </message>
    <message>
        <source>start bets or start asking for cards.</source>
        <extracomment>The second of two lines on the felt above the pile.</extracomment>
        <translation>lancer les mises ou proposer des cartes.</translation>
    </message>
    <message>
        <source>Visible Points</source>
        <translation>Points visibles</translation>
    </message>
    <message>
        <source>TOTAL POINTS</source>
        <translation>TOTAL DES POINTS</translation>
    </message>
    <message>
        <source>HUMANS!
Check your bottom card now.
Before starting bet cycle.</source>
        <extracomment>The box after a deal: the people look at their face-down card.</extracomment>
        <translation>HUMAINS !
Regardez maintenant votre carte cachée.
Avant le tour de mises.</translation>
    </message>
    <message>
        <source>Hi There</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>The Low Winner(s):   %1
The High Winner(s):  %2
The Low Share is %3,  High is %4</source>
        <extracomment>%1 the low winners&apos; names, %2 the high winners&apos; names, %3 and %4 their shares in chips.</extracomment>
        <translation>Gagnant(s) en bas :   %1
Gagnant(s) en haut :  %2
La part du bas est %3,  celle du haut %4</translation>
    </message>
    <message>
        <source>Game Over - Here are the Winners</source>
        <translation>Fin de la donne - voici les gagnants</translation>
    </message>
    <message>
        <source>That completes one round of deals.
How did you do??

Resetting the player&apos;s banks to 250 chips.</source>
        <translation>Voilà une série de donnes terminée.
Comment vous en êtes-vous sorti ??

Chaque banque repart de 250 jetons.</translation>
    </message>
    <message>
        <source>Dealing Round Completed</source>
        <translation>Série de donnes terminée</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Error Opening %1</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Erreur à l’ouverture de %1</translation>
    </message>
    <message>
        <source>Error Writing %1</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Erreur à l’écriture de %1</translation>
    </message>
    <message>
        <source>%1 is not a bet</source>
        <extracomment>%1 is what the person typed.</extracomment>
        <translation>%1 n’est pas une mise</translation>
    </message>
    <message>
        <source>%1 is below your bet of %2</source>
        <extracomment>%1 is what the person typed, %2 the seat&apos;s bet.</extracomment>
        <translation>%1 est sous votre mise de %2</translation>
    </message>
    <message>
        <source>Lets start with one</source>
        <extracomment>A computer player&apos;s words when it opens the betting.</extracomment>
        <translation>Commençons par un</translation>
    </message>
    <message>
        <source>Open with 1</source>
        <extracomment>The Hint&apos;s advice, at the start of its line.</extracomment>
        <translation>Ouvrir à 1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <extracomment>The Hint&apos;s advice: match the bet of %1 chips.</extracomment>
        <translation>Suivre à %1</translation>
    </message>
    <message>
        <source>Stay at %1</source>
        <extracomment>The Hint&apos;s advice: the seat has already bet %1 chips, the bet to match, and stays there.</extracomment>
        <translation>Rester à %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <extracomment>The Hint&apos;s advice: raise the bet to %1 chips.</extracomment>
        <translation>Relancer à %1</translation>
    </message>
    <message>
        <source>Fold</source>
        <extracomment>The Hint&apos;s advice: leave the hand.</extracomment>
        <translation>Se coucher</translation>
    </message>
    <message>
        <source>Take a card</source>
        <extracomment>The Hint&apos;s advice: answer Yes to &quot;another card?&quot;.</extracomment>
        <translation>Prendre une carte</translation>
    </message>
    <message>
        <source>No card</source>
        <extracomment>The Hint&apos;s advice: answer No to &quot;another card?&quot;.</extracomment>
        <translation>Pas de carte</translation>
    </message>
    <message>
        <source>opening with 1</source>
        <extracomment>An answer as a deed, the subject of a sentence (&quot;opening with 1 wins about …&quot;).</extracomment>
        <translation>ouvrir à 1</translation>
    </message>
    <message>
        <source>calling %1</source>
        <extracomment>An answer as a deed, the subject of a sentence: matching the bet of %1 chips.</extracomment>
        <translation>suivre à %1</translation>
    </message>
    <message>
        <source>staying at %1</source>
        <extracomment>An answer as a deed, the subject of a sentence: staying at one&apos;s own bet of %1.</extracomment>
        <translation>rester à %1</translation>
    </message>
    <message>
        <source>raising to %1</source>
        <extracomment>An answer as a deed, the subject of a sentence: raising the bet to %1 chips.</extracomment>
        <translation>relancer à %1</translation>
    </message>
    <message>
        <source>folding</source>
        <extracomment>An answer as a deed, the subject of a sentence: leaving the hand.</extracomment>
        <translation>se coucher</translation>
    </message>
    <message>
        <source>taking a card</source>
        <extracomment>An answer as a deed, the subject of a sentence: taking another card.</extracomment>
        <translation>prendre une carte</translation>
    </message>
    <message>
        <source>passing</source>
        <extracomment>An answer as a deed, the subject of a sentence: taking no card.</extracomment>
        <translation>passer</translation>
    </message>
    <message>
        <source>you play for %2 and show %1</source>
        <extracomment>The Hint at a shared screen, after the advice: %2 the side played for (7 or 27), %1 the points the seat shows.</extracomment>
        <translation>vous jouez pour %2 et montrez %1</translation>
    </message>
    <message>
        <source>you hold %1 playing for %2</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, %2 the side played for (7 or 27).</extracomment>
        <translation>vous avez %1 et jouez pour %2</translation>
    </message>
    <message>
        <source>you hold %1 playing for %2, exactly</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, exactly the side %2 played for.</extracomment>
        <translation>vous avez exactement %1 et jouez pour %2</translation>
    </message>
    <message>
        <source>you hold %1 playing for %2; no card can bust you</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, %2 the side played for.</extracomment>
        <translation>vous avez %1 et jouez pour %2 ; aucune carte ne peut vous faire sauter</translation>
    </message>
    <message numerus="yes">
        <source>you hold %1 playing for %2; a card of %5 or less helps, %n of the %4 left</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, %2 the side played for; a card of %5 points or less helps, and %n of the %4 cards left in the pile are such cards.</extracomment>
        <translation>
            <numerusform>vous avez %1 et jouez pour %2 ; une carte de %5 ou moins aide, %n des %4 restantes</numerusform>
            <numerusform>vous avez %1 et jouez pour %2 ; une carte de %5 ou moins aide, %n des %4 restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you hold %1 playing for %2; only a card of 0.5 helps, %n of the %4 left</source>
        <extracomment>The Hint, after the advice: %1 the seat&apos;s points, %2 the side played for; only a court card (half a point) helps, and %n of the %4 cards left in the pile are such cards.</extracomment>
        <translation>
            <numerusform>vous avez %1 et jouez pour %2 ; seule une carte de 0.5 aide, %n des %4 restantes</numerusform>
            <numerusform>vous avez %1 et jouez pour %2 ; seule une carte de 0.5 aide, %n des %4 restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, %5 wins about %3 chips more than %6 (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; %5 (the advice, as a deed) wins about %3 chips more than %6 (the best other answer), %4 the standard error.</extracomment>
        <translation>
            <numerusform> ; joué %n fois, %5 gagne environ %3 jetons de plus que %6 (± %4)</numerusform>
            <numerusform> ; joué %n fois, %5 gagne environ %3 jetons de plus que %6 (± %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, %5 loses about %3 chips less than %6 (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; %5 (the advice, as a deed, often folding) loses about %3 chips less than %6 (the best other answer), %4 the standard error. It never says that folding wins chips.</extracomment>
        <translation>
            <numerusform> ; joué %n fois, %5 perd environ %3 jetons de moins que %6 (± %4)</numerusform>
            <numerusform> ; joué %n fois, %5 perd environ %3 jetons de moins que %6 (± %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, nothing did clearly better; %6 came out the same</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; no other answer was ahead by two standard errors, and %6 (the best other answer) gave the same on every deal.</extracomment>
        <translation>
            <numerusform> ; joué %n fois, rien n’a fait nettement mieux ; %6 a donné autant</numerusform>
            <numerusform> ; joué %n fois, rien n’a fait nettement mieux ; %6 a donné autant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, nothing did clearly better; %6 came out %3 chips behind (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; no other answer was ahead by two standard errors; %6 (the best other answer) came out %3 chips behind the advice, %4 the standard error.</extracomment>
        <translation>
            <numerusform> ; joué %n fois, rien n’a fait nettement mieux ; %6 est resté %3 jetons derrière (± %4)</numerusform>
            <numerusform> ; joué %n fois, rien n’a fait nettement mieux ; %6 est resté %3 jetons derrière (± %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, nothing did clearly better; %6 came out %3 chips ahead (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times; no other answer was ahead by two standard errors; %6 (the best other answer) came out %3 chips ahead of the advice, less than two errors (%4 the standard error).</extracomment>
        <translation>
            <numerusform> ; joué %n fois, rien n’a fait nettement mieux ; %6 est passé %3 jetons devant (± %4)</numerusform>
            <numerusform> ; joué %n fois, rien n’a fait nettement mieux ; %6 est passé %3 jetons devant (± %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; played out %n times, but on the last %2 of them %6 did better, by about %3 chips (± %4)</source>
        <extracomment>The end of the Hint&apos;s line: the hand was played out %n times, but on the last %2 of those deals (fresh ones, not those that chose the advice) %6 (another answer, as a deed) did better by about %3 chips, %4 the standard error.</extracomment>
        <translation>
            <numerusform> ; joué %n fois, mais sur les %2 dernières donnes %6 a fait mieux, d’environ %3 jetons (± %4)</numerusform>
            <numerusform> ; joué %n fois, mais sur les %2 dernières donnes %6 a fait mieux, d’environ %3 jetons (± %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2%3</source>
        <extracomment>The Hint&apos;s whole line: %1 the advice (&quot;Call 1&quot;), %2 the seat&apos;s hand (&quot;you hold …&quot;), %3 what the deals played out found (it starts with its own &quot;; &quot;), or nothing.</extracomment>
        <translation>%1 : %2%3</translation>
    </message>
    <message>
        <source>Hand %1, dealt by %2.</source>
        <extracomment>The table log: %1 the hand&apos;s number, %2 the dealer&apos;s name.</extracomment>
        <translation>Donne %1, donnée par %2.</translation>
    </message>
    <message>
        <source>%1 gets %2 and shows %3.</source>
        <extracomment>The table log: %1 a seat&apos;s name, %2 the card it got (&quot;the queen of hearts&quot;), %3 the points it now shows.</extracomment>
        <translation>%1 reçoit %2 et montre %3.</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <extracomment>A card in the table log: %1 its rank, %2 its suit.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>ace</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>l’as</translation>
    </message>
    <message>
        <source>2</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 2</translation>
    </message>
    <message>
        <source>3</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 3</translation>
    </message>
    <message>
        <source>4</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 4</translation>
    </message>
    <message>
        <source>5</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 5</translation>
    </message>
    <message>
        <source>6</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 6</translation>
    </message>
    <message>
        <source>7</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 7</translation>
    </message>
    <message>
        <source>8</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 8</translation>
    </message>
    <message>
        <source>9</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 9</translation>
    </message>
    <message>
        <source>10</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le 10</translation>
    </message>
    <message>
        <source>jack</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le valet</translation>
    </message>
    <message>
        <source>queen</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>la dame</translation>
    </message>
    <message>
        <source>king</source>
        <extracomment>A card&apos;s rank in the table log.</extracomment>
        <translation>le roi</translation>
    </message>
    <message>
        <source>clubs</source>
        <extracomment>A card&apos;s suit in the table log.</extracomment>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>A card&apos;s suit in the table log.</extracomment>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <extracomment>A card&apos;s suit in the table log.</extracomment>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <extracomment>A card&apos;s suit in the table log.</extracomment>
        <translation>pique</translation>
    </message>
    <message>
        <source>no card</source>
        <extracomment>The table log: where a card would be named, none.</extracomment>
        <translation>aucune carte</translation>
    </message>
    <message>
        <source>%1 is bust and leaves the hand.</source>
        <extracomment>The table log: %1 a seat&apos;s name.</extracomment>
        <translation>%1 saute et quitte la donne.</translation>
    </message>
    <message>
        <source>%1 plays for %2, shows %3 and stands at %4 against a best rival showing %5: </source>
        <extracomment>The table log, before a computer player&apos;s deed: %1 its name, %2 its side (7 or 27), %3 the points it shows, %4 its stand limit, %5 what its best rival shows.</extracomment>
        <translation>%1 joue pour %2, montre %3 et s’arrête à %4 face à un meilleur adversaire qui montre %5 : </translation>
    </message>
    <message>
        <source>%1 plays for %2, shows %3 and stands at %4 (its table has no limit for a best rival showing %5): </source>
        <extracomment>The table log, before a computer player&apos;s deed: %1 its name, %2 its side, %3 the points it shows, %4 its stand limit, %5 what its best rival shows.</extracomment>
        <translation>%1 joue pour %2, montre %3 et s’arrête à %4 (sa table n’a pas de limite pour un meilleur adversaire qui montre %5) : </translation>
    </message>
    <message>
        <source>opens with 1, </source>
        <extracomment>The table log: a computer player&apos;s deed, then why.</extracomment>
        <translation>ouvre à 1, </translation>
    </message>
    <message>
        <source>calls %1, </source>
        <extracomment>The table log: a computer player&apos;s deed (matching the bet of %1), then why.</extracomment>
        <translation>suit à %1, </translation>
    </message>
    <message>
        <source>raises to %1, </source>
        <extracomment>The table log: a computer player&apos;s deed, then why.</extracomment>
        <translation>relance à %1, </translation>
    </message>
    <message>
        <source>drops out, </source>
        <extracomment>The table log: a computer player&apos;s deed, then why.</extracomment>
        <translation>se couche, </translation>
    </message>
    <message>
        <source>takes a card, </source>
        <extracomment>The table log: a computer player&apos;s deed, then why.</extracomment>
        <translation>prend une carte, </translation>
    </message>
    <message>
        <source>passes, </source>
        <extracomment>The table log: a computer player&apos;s deed (no card), then why.</extracomment>
        <translation>passe, </translation>
    </message>
    <message>
        <source>nobody has bet yet and no card has been taken</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>personne n’a encore misé ni pris de carte</translation>
    </message>
    <message>
        <source>holds exactly %1</source>
        <extracomment>The table log: why a computer player did what it did; %1 its side (7 or 27).</extracomment>
        <translation>a exactement %1</translation>
    </message>
    <message>
        <source>the only seat playing for 7</source>
        <extracomment>The table log: why a computer player did what it did.</extracomment>
        <translation>la seule place qui joue pour 7</translation>
    </message>
    <message>
        <source>above its stand limit with the bet at 2 or less</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>au-dessus de sa limite, avec une mise de 2 ou moins</translation>
    </message>
    <message>
        <source>above its stand limit after at most one pass</source>
        <extracomment>The table log: why a computer player took a card or not.</extracomment>
        <translation>au-dessus de sa limite après au plus un passe</translation>
    </message>
    <message>
        <source>nobody else plays for %1</source>
        <extracomment>The table log: why a computer player did what it did; %1 its side.</extracomment>
        <translation>personne d’autre ne joue pour %1</translation>
    </message>
    <message>
        <source>just below %1 with a lower stand limit</source>
        <extracomment>The table log: why a computer player did what it did; %1 its side.</extracomment>
        <translation>juste sous %1, avec une limite plus basse</translation>
    </message>
    <message>
        <source>shows 3.5 or less and bluffs, one time in five</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>montre 3.5 ou moins et bluffe, une fois sur cinq</translation>
    </message>
    <message>
        <source>shows 23.5 or more and bluffs, one time in five</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>montre 23.5 ou plus et bluffe, une fois sur cinq</translation>
    </message>
    <message>
        <source>hopes for help below 25: %1, best rival showing %2</source>
        <extracomment>The table log: why a computer player bet as it did; %1 its chance of help, %2 what its best rival shows.</extracomment>
        <translation>espère de l’aide sous 25 : %1, le meilleur adversaire montre %2</translation>
    </message>
    <message>
        <source>no rule calls for more</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>aucune règle ne demande plus</translation>
    </message>
    <message>
        <source>a person bet higher, so it matches that instead of raising to 3</source>
        <extracomment>The table log: why a computer player bet as it did.</extracomment>
        <translation>une personne a misé plus haut : il la suit au lieu de relancer à 3</translation>
    </message>
    <message>
        <source>played the hand out and found it better than its table&apos;s answer</source>
        <extracomment>The table log: why an expert did what it did.</extracomment>
        <translation>a joué la donne jusqu’au bout et l’a trouvé meilleur que la réponse de sa table</translation>
    </message>
    <message>
        <source>below its stand limit after passing</source>
        <extracomment>The table log: why a computer player took a card or not.</extracomment>
        <translation>sous sa limite après avoir passé</translation>
    </message>
    <message>
        <source>4.5 or more below %1</source>
        <extracomment>The table log: why a computer player took a card or not; %1 its side.</extracomment>
        <translation>4.5 ou plus sous %1</translation>
    </message>
    <message>
        <source>1.5 to 4 below %1</source>
        <extracomment>The table log: why a computer player took a card or not; %1 its side.</extracomment>
        <translation>1.5 à 4 sous %1</translation>
    </message>
    <message>
        <source>close to %1 after two passes</source>
        <extracomment>The table log: why a computer player took a card; %1 its side.</extracomment>
        <translation>près de %1 après deux passes</translation>
    </message>
    <message>
        <source>close to %1, waiting for two passes</source>
        <extracomment>The table log: why a computer player passed; %1 its side.</extracomment>
        <translation>près de %1, attend deux passes</translation>
    </message>
    <message>
        <source>a poor chance of help, no card can help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile.</extracomment>
        <translation>peu de chances d’aide, aucune carte ne peut aider</translation>
    </message>
    <message numerus="yes">
        <source>a poor chance of help, %n of %2 cards would help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile; %n of the %2 cards left would help.</extracomment>
        <translation>
            <numerusform>peu de chances d’aide, %n carte sur %2 aiderait</numerusform>
            <numerusform>peu de chances d’aide, %n cartes sur %2 aideraient</numerusform>
        </translation>
    </message>
    <message>
        <source>a fair chance of help, no card can help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile.</extracomment>
        <translation>des chances d’aide moyennes, aucune carte ne peut aider</translation>
    </message>
    <message numerus="yes">
        <source>a fair chance of help, %n of %2 cards would help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile; %n of the %2 cards left would help.</extracomment>
        <translation>
            <numerusform>des chances d’aide moyennes, %n carte sur %2 aiderait</numerusform>
            <numerusform>des chances d’aide moyennes, %n cartes sur %2 aideraient</numerusform>
        </translation>
    </message>
    <message>
        <source>a good chance of help, no card can help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile.</extracomment>
        <translation>de bonnes chances d’aide, aucune carte ne peut aider</translation>
    </message>
    <message numerus="yes">
        <source>a good chance of help, %n of %2 cards would help</source>
        <extracomment>The table log: a computer player&apos;s chance of help from the pile; %n of the %2 cards left would help.</extracomment>
        <translation>
            <numerusform>de bonnes chances d’aide, %n carte sur %2 aiderait</numerusform>
            <numerusform>de bonnes chances d’aide, %n cartes sur %2 aideraient</numerusform>
        </translation>
    </message>
    <message>
        <source>. Pot %1.</source>
        <extracomment>The table log: the end of a computer player&apos;s bet; %1 the chips in the pot.</extracomment>
        <translation>. Pot %1.</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The table log: the end of a line.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 bets %2. Pot %3.</source>
        <extracomment>The table log: %1 a person&apos;s seat, %2 its bet, %3 the chips in the pot.</extracomment>
        <translation>%1 mise %2. Pot %3.</translation>
    </message>
    <message>
        <source>%1 enters &quot;%2&quot;, refused: it is not a number of chips above 0.</source>
        <extracomment>The table log: %1 a person&apos;s seat, %2 what was typed.</extracomment>
        <translation>%1 tape « %2 », refusé : ce n’est pas un nombre de jetons au-dessus de 0.</translation>
    </message>
    <message>
        <source>%1 enters &quot;%2&quot;, refused: it is below the %3 already bet.</source>
        <extracomment>The table log: %1 a person&apos;s seat, %2 what was typed, %3 its bet so far.</extracomment>
        <translation>%1 tape « %2 », refusé : c’est moins que les %3 déjà misés.</translation>
    </message>
    <message>
        <source>%1 folds and leaves the hand.</source>
        <extracomment>The table log: %1 a person&apos;s seat.</extracomment>
        <translation>%1 se couche et quitte la donne.</translation>
    </message>
    <message>
        <source>%1 takes a card.</source>
        <extracomment>The table log: %1 a person&apos;s seat.</extracomment>
        <translation>%1 prend une carte.</translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>The table log: %1 a person&apos;s seat (no card).</extracomment>
        <translation>%1 passe.</translation>
    </message>
    <message>
        <source>Showdown:</source>
        <extracomment>The table log: the start of the showdown&apos;s line, every seat&apos;s total after it.</extracomment>
        <translation>Abattage :</translation>
    </message>
    <message>
        <source> %1 %2</source>
        <extracomment>The table log, at the showdown: %1 the first seat&apos;s name, %2 its total.</extracomment>
        <translation> %1 %2</translation>
    </message>
    <message>
        <source> %1 out</source>
        <extracomment>The table log, at the showdown: %1 the first seat&apos;s name; it left the hand.</extracomment>
        <translation> %1 sorti</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <extracomment>The table log, at the showdown: %1 a seat&apos;s name, %2 its total.</extracomment>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>, %1 out</source>
        <extracomment>The table log, at the showdown: %1 a seat&apos;s name; it left the hand.</extracomment>
        <translation>, %1 sorti</translation>
    </message>
    <message>
        <source>Nobody wins low</source>
        <extracomment>The table log: the start of the winners&apos; line.</extracomment>
        <translation>Personne ne gagne en bas</translation>
    </message>
    <message numerus="yes">
        <source>Low: %1 nearest 7, %n chips each</source>
        <extracomment>The table log: the start of the winners&apos; line; %1 the low winners&apos; names, %n chips each.</extracomment>
        <translation>
            <numerusform>En bas : %1 au plus près de 7, %n jeton chacun</numerusform>
            <numerusform>En bas : %1 au plus près de 7, %n jetons chacun</numerusform>
        </translation>
    </message>
    <message>
        <source>; nobody wins high.</source>
        <extracomment>The table log: the winners&apos; line, after the low winners.</extracomment>
        <translation> ; personne ne gagne en haut.</translation>
    </message>
    <message numerus="yes">
        <source>; high: %1 nearest 27, %n chips each.</source>
        <extracomment>The table log: the winners&apos; line, after the low winners; %1 the high winners&apos; names, %n chips each.</extracomment>
        <translation>
            <numerusform> ; en haut : %1 au plus près de 27, %n jeton chacun.</numerusform>
            <numerusform> ; en haut : %1 au plus près de 27, %n jetons chacun.</numerusform>
        </translation>
    </message>
    <message>
        <source> The odd chip goes to no one.</source>
        <extracomment>The table log: the winners&apos; line, the chip the split left over.</extracomment>
        <translation> Le jeton restant ne va à personne.</translation>
    </message>
    <message>
        <source> The high share holds the odd chip.</source>
        <extracomment>The table log: the winners&apos; line, the chip the split left over.</extracomment>
        <translation> La part haute comprend le jeton restant.</translation>
    </message>
    <message>
        <source> Pot %1.</source>
        <extracomment>The table log: the end of the winners&apos; line; %1 the chips left in the pot.</extracomment>
        <translation> Pot %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list of names in the table log: the last two.</extracomment>
        <translation>%1 et %2</translation>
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
            <numerusform>Fin de la série : %1 mène avec %n jeton. Chaque banque repart de %3.</numerusform>
            <numerusform>Fin de la série : %1 mène avec %n jetons. Chaque banque repart de %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>(no network address found)</source>
        <translation>(aucune adresse réseau trouvée)</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Ouvrir une table</translation>
    </message>
    <message>
        <source>any free port</source>
        <translation>n’importe quel port libre</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Cet ordinateur :</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code d’accès :</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Stop Hosting</source>
        <translation>Fermer la table</translation>
    </message>
    <message>
        <source>Hosting on port %1. Seat 4 joins with Deal -&gt; &quot;Join a Table…&quot; on the other computer, with an address above, the port and the code.</source>
        <extracomment>%1 is the port the table listens on.</extracomment>
        <translation>Table ouverte sur le port %1. La place 4 la rejoint sur l’autre ordinateur par Donne -&gt; « Rejoindre une table… », avec une adresse ci-dessus, le port et le code.</translation>
    </message>
    <message>
        <source>The table is listed there as “%1”.</source>
        <extracomment>%1 is the name the table is announced with on the local network.</extracomment>
        <translation>La table y figure sous le nom « %1 ».</translation>
    </message>
    <message>
        <source>The table cannot be hosted: %1.</source>
        <extracomment>%1 says why the secrecy library could not be started.</extracomment>
        <translation>La table ne peut pas être ouverte : %1.</translation>
    </message>
    <message>
        <source>Drawing the table&apos;s key from the code…</source>
        <translation>Calcul de la clé de la table à partir du code…</translation>
    </message>
    <message>
        <source>Not enough memory to draw the table&apos;s key.</source>
        <translation>Pas assez de mémoire pour calculer la clé de la table.</translation>
    </message>
    <message>
        <source>Waiting for %1 on the other computer</source>
        <extracomment>The host&apos;s status line while seat 4 decides: %1 is the seat&apos;s name.</extracomment>
        <translation>En attente de %1 sur l’autre ordinateur</translation>
    </message>
    <message>
        <source>Seat 4 has joined from another computer</source>
        <translation>La place 4 joue depuis un autre ordinateur</translation>
    </message>
    <message>
        <source>Seat 4 has left (%1): the computer plays it from its next turn</source>
        <translation>La place 4 est partie (%1) : l’ordinateur la joue dès son prochain tour</translation>
    </message>
    <message>
        <source>Hosting a table on port %1: waiting for seat 4 to join</source>
        <extracomment>The host&apos;s status line: %1 is the port the table listens on.</extracomment>
        <translation>Table ouverte sur le port %1 : en attente de la place 4</translation>
    </message>
</context>
<context>
    <name>Join</name>
    <message>
        <source>Join a Table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>Host&apos;s address:</source>
        <translation>Adresse de l’hôte :</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code d’accès :</translation>
    </message>
    <message>
        <source>On this network:</source>
        <translation>Sur ce réseau :</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>The table cannot be joined: %1.</source>
        <extracomment>%1 says why the secrecy library could not be started.</extracomment>
        <translation>Impossible de rejoindre la table : %1.</translation>
    </message>
    <message>
        <source>The address is not one (host, host:port, an IPv6 address or [v6]:port).</source>
        <translation>Ce n’est pas une adresse (hôte, hôte:port, une adresse IPv6 ou [v6]:port).</translation>
    </message>
    <message>
        <source>The join code is %1; %2.</source>
        <extracomment>%1 lists the symbols a code is made of, %2 says what is wrong with the one typed.</extracomment>
        <translation>Le code d’accès s’écrit avec %1 ; %2.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2…</source>
        <extracomment>%1 is the host&apos;s address, %2 its port.</extracomment>
        <translation>Connexion à %1:%2…</translation>
    </message>
    <message>
        <source>Ostrel (Zolba) Card Game: seat 4 at %1</source>
        <extracomment>The joining window&apos;s title: %1 is the host&apos;s address.</extracomment>
        <translation>Jeu de cartes Ostrel (Zolba) : place 4 chez %1</translation>
    </message>
    <message>
        <source>Joining the table at %1:%2</source>
        <translation>Connexion à la table de %1:%2</translation>
    </message>
    <message>
        <source>Checking the join code…</source>
        <translation>Vérification du code d’accès…</translation>
    </message>
    <message>
        <source>Knocking at the table…</source>
        <translation>On frappe à la table…</translation>
    </message>
    <message>
        <source>The table already has a player at seat 4.</source>
        <translation>La table a déjà quelqu’un à la place 4.</translation>
    </message>
    <message>
        <source>The host did not take the join code.</source>
        <translation>L’hôte n’a pas accepté le code d’accès.</translation>
    </message>
    <message>
        <source>The host has ended the table: %1.</source>
        <extracomment>%1 is the host&apos;s reason, as the host&apos;s program gives it.</extracomment>
        <translation>L’hôte a fermé la table : %1.</translation>
    </message>
    <message>
        <source>The host has ended the table.</source>
        <translation>L’hôte a fermé la table.</translation>
    </message>
    <message>
        <source>The table is lost: %1.</source>
        <extracomment>%1 says how the connection was lost.</extracomment>
        <translation>La table est perdue : %1.</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Table Log</source>
        <translation>Journal de la table</translation>
    </message>
    <message>
        <source>&amp;Copy Log</source>
        <translation>&amp;Copier le journal</translation>
    </message>
    <message>
        <source>Hand history up to</source>
        <translation>Historique des donnes jusqu’à</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>After the size of the hand history, in megabytes.</extracomment>
        <translation> Mo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>About &amp;Ostrel Zolba</source>
        <translation>À propos d’&amp;Ostrel Zolba</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Donne</translation>
    </message>
    <message>
        <source>&amp;Deal a New Game</source>
        <translation>&amp;Nouvelle donne</translation>
    </message>
    <message>
        <source>Deal &amp;Humans Face Up</source>
        <translation>Donner aux &amp;humains face visible</translation>
    </message>
    <message>
        <source>&amp;Clear Table</source>
        <translation>&amp;Vider la table</translation>
    </message>
    <message>
        <source>H&amp;ost a Table…</source>
        <translation>&amp;Ouvrir une table…</translation>
    </message>
    <message>
        <source>&amp;Join a Table…</source>
        <translation>&amp;Rejoindre une table…</translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Program &amp;Speed</source>
        <translation>&amp;Vitesse du jeu</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>S&amp;low </source>
        <translation>&amp;Lente </translation>
    </message>
    <message>
        <source>Disable S&amp;ounds</source>
        <translation>Couper les &amp;sons</translation>
    </message>
    <message>
        <source>&amp;Play On When Out</source>
        <translation>&amp;Continuer une fois sorti</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Show &amp;Winners</source>
        <translation>Voir les &amp;gagnants</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>&amp;Last Hand</source>
        <translation>&amp;Dernière donne</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Ostrel General &amp;Help</source>
        <translation>&amp;Aide d’Ostrel</translation>
    </message>
    <message>
        <source>&amp;About Tressik</source>
        <translation>À propos de &amp;Tressik</translation>
    </message>
    <message>
        <source>Enable S&amp;ounds</source>
        <translation>Activer les &amp;sons</translation>
    </message>
    <message>
        <source>&amp;Table Log</source>
        <translation>Journal de la &amp;table</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>Look at Seat &amp;1&apos;s Card</source>
        <translation>Voir la carte de la place &amp;1</translation>
    </message>
    <message>
        <source>Look at Seat &amp;4&apos;s Card</source>
        <translation>Voir la carte de la place &amp;4</translation>
    </message>
    <message>
        <source>Deal O&amp;n</source>
        <translation>&amp;Donner sans arrêt</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Visible Points</source>
        <translation>Points visibles</translation>
    </message>
    <message>
        <source>Bet Levels in Chips</source>
        <translation>Mises en jetons</translation>
    </message>
    <message>
        <source>Total Pot</source>
        <translation>Pot total</translation>
    </message>
    <message>
        <source>Player&apos;s Bank</source>
        <translation>Banque des joueurs</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>jetons</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Hands</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>Low Wins</source>
        <translation>Gains en bas</translation>
    </message>
    <message>
        <source>High Wins</source>
        <translation>Gains en haut</translation>
    </message>
    <message>
        <source>Both Halves</source>
        <translation>Les deux moitiés</translation>
    </message>
    <message>
        <source>Busts</source>
        <translation>Sautés</translation>
    </message>
    <message>
        <source>Folds</source>
        <translation>Couchés</translation>
    </message>
    <message>
        <source>Drops</source>
        <translation>Abandons</translation>
    </message>
    <message>
        <source>Chips Won</source>
        <translation>Jetons gagnés</translation>
    </message>
    <message>
        <source>Chips Lost</source>
        <translation>Jetons perdus</translation>
    </message>
    <message>
        <source>Rounds Led</source>
        <translation>Séries menées</translation>
    </message>
    <message>
        <source>Best Bank</source>
        <translation>Meilleure banque</translation>
    </message>
    <message>
        <source>Net chips per hand played (won less lost)</source>
        <translation>Jetons nets par donne jouée (gagnés moins perdus)</translation>
    </message>
    <message>
        <source>No hands counted yet</source>
        <translation>Aucune donne comptée pour l’instant</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>&amp;Remettre à zéro</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Remettre les statistiques à zéro</translation>
    </message>
    <message>
        <source>Forget every player&apos;s statistics and start counting again?</source>
        <translation>Oublier les statistiques de tous les joueurs et recommencer à compter ?</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Ostrel Zolba is already running, and its window could not be brought to the front.</source>
        <translation>Ostrel Zolba est déjà lancé, et sa fenêtre n’a pas pu être mise au premier plan.</translation>
    </message>
    <message>
        <source>About Ostrel Zolba</source>
        <translation>À propos d’Ostrel Zolba</translation>
    </message>
    <message>
        <source>Ostrel Zolba %1

A six-seat card game for the Linux desktop.

Free software: the program, its card pictures, sounds, data files and help may be shared and changed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.

The game&apos;s folder:
%2</source>
        <extracomment>%1 is the version, %2 the game&apos;s folder.</extracomment>
        <translation>Ostrel Zolba %1

Un jeu de cartes à six places pour le bureau Linux.

Logiciel libre : le programme, ses images de cartes, ses sons, ses fichiers de données et son aide peuvent être partagés et modifiés selon la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.

Le dossier du jeu :
%2</translation>
    </message>
    <message>
        <source>Card Deck</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>The card deck &quot;%1&quot; could not be read. The cards are drawn with our own deck.</source>
        <translation>Le jeu de cartes « %1 » n’a pas pu être lu. Les cartes sont dessinées avec notre propre jeu.</translation>
    </message>
    <message>
        <source>Hand %1 of %2</source>
        <translation>Donne %1 sur %2</translation>
    </message>
    <message>
        <source>Dealer: %1</source>
        <translation>Donneur : %1</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pot : %1</translation>
    </message>
    <message>
        <source>%1 is not a bet</source>
        <translation>%1 n’est pas une mise</translation>
    </message>
    <message>
        <source>%1 is below the bet of %2</source>
        <translation>%1 est sous la mise de %2</translation>
    </message>
    <message>
        <source>%1: %2, asked again at the next pass</source>
        <translation>%1 : %2, redemandé au prochain tour</translation>
    </message>
    <message>
        <source>%1: asked again</source>
        <translation>%1 : redemandé</translation>
    </message>
    <message>
        <source>Deal a New Game</source>
        <translation>Nouvelle donne</translation>
    </message>
    <message>
        <source>Throw away this hand and its pot?</source>
        <translation>Abandonner cette donne et son pot ?</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Ostrel General Help</source>
        <translation>Aide d’Ostrel</translation>
    </message>
    <message>
        <source>Last Hand</source>
        <translation>Dernière donne</translation>
    </message>
    <message>
        <source>Ostrel (Zolba) Card Game</source>
        <translation>Jeu de cartes Ostrel (Zolba)</translation>
    </message>
    <message>
        <source>The game folder %1 is in use by %2: one game at a time plays there.</source>
        <extracomment>%1 the game&apos;s folder, %2 the program that plays there (which, on which computer).</extracomment>
        <translation>Le dossier du jeu %1 est utilisé par %2 : une seule partie à la fois s’y joue.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Ostrel Zolba&lt;/h1&gt;&lt;p&gt;Six seats play for the pot: get your card points as close as possible to 7 or to 27. Deal with F2 or &quot;Deal a New Game&quot;, then click the pile (or press the space bar) to run a betting cycle and a card cycle in turn.&lt;/p&gt;&lt;p&gt;The full help, help/zolba-help.html, was not found in the game&apos;s folder.&lt;/p&gt;</source>
        <extracomment>The help window when its page is missing (HTML).</extracomment>
        <translation>&lt;h1&gt;Ostrel Zolba&lt;/h1&gt;&lt;p&gt;Six places jouent pour le pot : amenez vos points de cartes aussi près que possible de 7 ou de 27. Donnez avec F2 ou « Nouvelle donne », puis cliquez sur le talon (ou appuyez sur la barre d’espace) pour jouer tour à tour un tour de mises et un tour de cartes.&lt;/p&gt;&lt;p&gt;L’aide complète, help/zolba-help.html, est introuvable dans le dossier du jeu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The game has met a fault it cannot go on from: %1.
The table closes.</source>
        <extracomment>A box, after which the table closes: %1 the fault, as the program names it (English).</extracomment>
        <translation>Le jeu a rencontré une erreur après laquelle il ne peut pas continuer : %1.
La table se ferme.</translation>
    </message>
    <message>
        <source>The preferences file %1 is not a plain file that can be read (or larger than any). The game starts with its own settings and keeps none of your changes to them.</source>
        <extracomment>A box at start-up: %1 the preferences file (or the lock file beside it).</extracomment>
        <translation>Le fichier de préférences %1 n’est pas un fichier ordinaire lisible (ou il est plus grand que tout). Le jeu démarre avec ses propres réglages et ne garde aucune de vos modifications.</translation>
    </message>
    <message>
        <source>The hand history could not be written to %1; the hands that cannot be written are not kept.</source>
        <extracomment>A box: %1 the hand history&apos;s file of the day.</extracomment>
        <translation>L’historique des donnes n’a pas pu être écrit dans %1 ; les donnes qui ne peuvent pas être écrites ne sont pas gardées.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1.</source>
        <extracomment>A box: %1 the statistics file.</extracomment>
        <translation>Les statistiques n’ont pas pu être écrites dans %1.</translation>
    </message>
    <message>
        <source>the lock file %1 is not a plain file</source>
        <extracomment>Why the game folder cannot be locked: %1 the lock file.</extracomment>
        <translation>le fichier de verrou %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be opened: %2</source>
        <extracomment>Why the game folder cannot be locked: %1 the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>le fichier de verrou %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be written: %2</source>
        <extracomment>Why the game folder cannot be locked: %1 the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>le fichier de verrou %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>The game folder cannot be locked: %1. Another game may play in this folder at the same time.</source>
        <extracomment>A box at start-up: %1 says why the game folder has no lock.</extracomment>
        <translation>Le dossier du jeu ne peut pas être verrouillé : %1. Une autre partie pourrait s’y jouer en même temps.</translation>
    </message>
    <message>
        <source>The statistics file %1 is not a plain file that can be read. Counting starts again.</source>
        <extracomment>A box at start-up: %1 the statistics file.</extracomment>
        <translation>Le fichier de statistiques %1 n’est pas un fichier ordinaire lisible. Le décompte recommence.</translation>
    </message>
    <message>
        <source>The statistics file %1 is damaged and could not be set aside, so it is left as it is and never written. Counting starts again and is kept only until the game ends.</source>
        <extracomment>A box at start-up: %1 the statistics file.</extracomment>
        <translation>Le fichier de statistiques %1 est endommagé et n’a pas pu être mis de côté : il reste tel quel et n’est jamais écrit. Le décompte recommence et n’est gardé que jusqu’à la fin du jeu.</translation>
    </message>
    <message>
        <source>The statistics file %1 is damaged. It has been kept as %2 and counting starts again.</source>
        <extracomment>A box at start-up: %1 the statistics file, %2 the name it was kept under.</extracomment>
        <translation>Le fichier de statistiques %1 est endommagé. Il a été gardé sous le nom %2 et le décompte recommence.</translation>
    </message>
    <message>
        <source>A table is hosted already.</source>
        <extracomment>Why Host a Table cannot host one now.</extracomment>
        <translation>Une table est déjà ouverte.</translation>
    </message>
    <message>
        <source>Wait for the turn under way to end, then host the table.</source>
        <extracomment>Why Host a Table cannot host one now.</extracomment>
        <translation>Attendez la fin du coup en cours, puis ouvrez la table.</translation>
    </message>
</context>
</TS>
