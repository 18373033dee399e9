#!/bin/sh
# Makes the notification resources (our own): three short chimes, three
# icons and the count badges 0 to 9. Needs Debian's ffmpeg; the results are
# kept in the repository, so the build does not.
set -e
cd "$(dirname "$0")"
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }

# Chimes of one, two and three notes.
ff -f lavfi -i "sine=frequency=880:duration=0.25" -af "afade=t=out:st=0.1:d=0.15" \
   -ac 1 -ar 22050 -c:a libmp3lame -b:a 48k sound01.mp3
ff -f lavfi -i "sine=frequency=660:duration=0.2" -f lavfi -i "sine=frequency=990:duration=0.3" \
   -filter_complex "[0][1]concat=n=2:v=0:a=1,afade=t=out:st=0.3:d=0.2" \
   -ac 1 -ar 22050 -c:a libmp3lame -b:a 48k sound02.mp3
ff -f lavfi -i "sine=frequency=523:duration=0.15" -f lavfi -i "sine=frequency=659:duration=0.15" \
   -f lavfi -i "sine=frequency=784:duration=0.3" \
   -filter_complex "[0][1][2]concat=n=3:v=0:a=1,afade=t=out:st=0.4:d=0.2" \
   -ac 1 -ar 22050 -c:a libmp3lame -b:a 48k sound03.mp3

font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
round="format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='if(lte(hypot(X-W/2+0.5,Y-H/2+0.5),W/2-1),255,0)'"
icon() {  # file colour glyph
    ff -f lavfi -i "color=c=$2:s=64x64" -vf \
       "drawtext=fontfile=$font:text='$3':fontcolor=white:fontsize=40:x=(w-tw)/2:y=(h-th)/2,$round" \
       -frames:v 1 "$1"
}
icon icon01.png 0x003366 A
icon icon02.png 0x003399 '\\%'
icon icon03.png 0xFF0000 !

for n in 0 1 2 3 4 5 6 7 8 9; do
    ff -f lavfi -i "color=c=0xFF0000:s=32x32" -vf \
       "drawtext=fontfile=$font:text='$n':fontcolor=white:fontsize=22:x=(w-tw)/2:y=(h-th)/2,$round" \
       -frames:v 1 "$n.png"
done
