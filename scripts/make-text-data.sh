#!/usr/bin/env bash
# Makes the HTML editor's shipped files in data/: the page templates and tag
# snippets of "bin/Data" and the starting folder "Web Pages". Run by
# make-data.sh; run it again after changing it and commit the output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tdata="$root/data/bin/Data"
web="$root/data/Web Pages"
mkdir -p "$tdata" "$web"

# A page template is an RTF file holding the page's HTML text, a line a
# paragraph, in Courier New.
template() { # file, the HTML on standard input
    {
        printf '{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\r\n'
        printf '{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\pard\\plain\\f0\\fs20\\cf1 '
        sed -e 's/\\/\\\\/g' -e 's/{/\\{/g' -e 's/}/\\}/g' -e 's/$/\\par/' | sed -e 's/$/\r/'
        printf '}\r\n'
    } > "$tdata/$1"
}

# A snippet is plain text, CRLF line ends.
snippet() { # file, the lines on standard input
    sed -e 's/$/\r/' > "$tdata/$1"
}

template RNEW.FLE <<'HTML'
<HTML>
<HEAD>
<TITLE>My Page</TITLE>
</HEAD>
<BODY BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#0000FF" VLINK="#800080">

</BODY>
</HTML>
HTML

template LPANEL.HTML <<'HTML'
<HTML>
<HEAD>
<TITLE>My Gallery</TITLE>
</HEAD>
<BODY BGCOLOR="#FFFFEF" TEXT="#1D3557" LINK="#1D4ED8" VLINK="#6D597A">
<!--A panel of links down the left side, the page's content beside it--->
<TABLE WIDTH="100%" BORDER="0" CELLPADDING="8" CELLSPACING="0">
<TR>
<TD WIDTH="160" VALIGN="TOP" BGCOLOR="#A8DADC">
<P><B>My Gallery</B></P>
<P><A HREF="index.html">Home</A></P>
<P><A HREF="pictures.html">Pictures</A></P>
<P><A HREF="animations.html">Animations</A></P>
<P><A HREF="mailto:me@example.com">Write to me</A></P>
</TD>
<TD VALIGN="TOP">
<H1>Welcome</H1>
<P>Write about your pictures here. Replace the links on the left with your own pages.</P>
<P><IMG SRC="picture.jpg" WIDTH="320" HEIGHT="240" ALT="My picture"></P>
</TD>
</TR>
</TABLE>
</BODY>
</HTML>
HTML

template LTABLE.HTML <<'HTML'
<HTML>
<HEAD>
<TITLE>My Pictures</TITLE>
</HEAD>
<BODY BGCOLOR="#FFFFFF" TEXT="#000000">
<H2 ALIGN="CENTER">My Pictures</H2>
<!--Each cell holds a picture and its caption; copy a TD to add one--->
<TABLE ALIGN="CENTER" BORDER="1" CELLPADDING="6" CELLSPACING="4">
<TR>
<TD ALIGN="CENTER"><IMG SRC="picture1.jpg" WIDTH="160" HEIGHT="120" ALT="Picture 1"><BR>First picture</TD>
<TD ALIGN="CENTER"><IMG SRC="picture2.jpg" WIDTH="160" HEIGHT="120" ALT="Picture 2"><BR>Second picture</TD>
</TR>
<TR>
<TD ALIGN="CENTER"><IMG SRC="picture3.jpg" WIDTH="160" HEIGHT="120" ALT="Picture 3"><BR>Third picture</TD>
<TD ALIGN="CENTER"><IMG SRC="picture4.jpg" WIDTH="160" HEIGHT="120" ALT="Picture 4"><BR>Fourth picture</TD>
</TR>
</TABLE>
</BODY>
</HTML>
HTML

template LIMAGEMAP.HTML <<'HTML'
<HTML>
<HEAD>
<TITLE>My Picture Map</TITLE>
</HEAD>
<BODY BGCOLOR="#FFFFFF" TEXT="#000000">
<H2>Click a part of the picture</H2>
<!--Each AREA is a place on the picture that leads to a page; COORDS are in pixels--->
<IMG SRC="map.jpg" WIDTH="400" HEIGHT="300" USEMAP="#picturemap" BORDER="0" ALT="Picture map">
<MAP NAME="picturemap">
<AREA SHAPE="RECT" COORDS="0,0,200,150" HREF="left.html" ALT="Top left">
<AREA SHAPE="CIRCLE" COORDS="300,75,60" HREF="sun.html" ALT="The sun">
<AREA SHAPE="POLY" COORDS="0,300,200,160,400,300" HREF="hill.html" ALT="The hill">
</MAP>
</BODY>
</HTML>
HTML

template MOVIESCRIPT.HTML <<'HTML'
<HTML>
<HEAD>
<TITLE>Movie Script</TITLE>
</HEAD>
<BODY BGCOLOR="#FFFFFF" TEXT="#000000">
<PRE>
                         THE PAINTED DOOR

FADE IN:

EXT. A SMALL TOWN STREET - MORNING

A row of painted houses. One door is bright red.

                         ANNA
               (to herself)
          Yesterday that door was blue.

She crosses the street and knocks.

INT. THE RED HOUSE - CONTINUOUS

Paint pots everywhere. An OLD PAINTER turns from his easel.

                         OLD PAINTER
          Every door in town wants a new colour.
          Which one is yours?

CUT TO:
</PRE>
</BODY>
</HTML>
HTML

for n in 1 2 3 4; do
    template "TEMPLATE$n.HTML" <<HTML
<HTML>
<HEAD>
<TITLE>My Template $n</TITLE>
</HEAD>
<BODY BGCOLOR="#FFFFFF" TEXT="#000000">
<!--Make a page you use often, then save it with Save as Template $n--->

</BODY>
</HTML>
HTML
done

snippet RTABLE.FLE <<'TXT'
<TABLE BORDER="1" CELLPADDING="4" CELLSPACING="0">
<TR>
<TD>First cell</TD>
<TD>Second cell</TD>
</TR>
</TABLE>
TXT
snippet RAHREF.FLE <<'TXT'
<A HREF="page.html">Text of the link</A>
TXT
snippet RMAILTO.FLE <<'TXT'
<A HREF="mailto:name@example.com">Write to me</A>
TXT
snippet RIMG.FLE <<'TXT'
<IMG SRC="picture.jpg" WIDTH="320" HEIGHT="240" BORDER="0" ALT="Describe the picture">
TXT
snippet RTR.FLE <<'TXT'
<TR>
<TD>Cell</TD>
</TR>
TXT
snippet RTD.FLE <<'TXT'
<TD>Cell</TD>
TXT
snippet RP.FLE <<'TXT'
<P>Your paragraph here.</P>
TXT
snippet RUL.FLE <<'TXT'
<UL>
<LI>First item</LI>
<LI>Second item</LI>
</UL>
TXT
snippet ROL.FLE <<'TXT'
<OL>
<LI>First step</LI>
<LI>Second step</LI>
</OL>
TXT
snippet RBR.FLE <<'TXT'
<BR>
TXT
snippet RFONT.FLE <<'TXT'
<FONT COLOR=#00FF00>
 
Insert your text here, it will appear green on your web page.
 
</FONT>
TXT

cat > "$web/My First Page.html" <<'HTML'
<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>My First Page</title></head>
<body style="font-family: sans-serif; margin: 2em; color: #1d3557; background: #fffff0">
<h1>My First Page</h1>
<p>Pages you write in the Text tab can be kept in this folder. Start from a
template, add tags from the tag buttons and save the page as a web page
(*.html).</p>
</body>
</html>
HTML
