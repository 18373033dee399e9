#!/bin/sh
# Makes the stand-in's demo video: four seconds of the business's colours
# with its name, VP8 in WebM (what Debian's QtWebEngine plays), no sound.
# Needs Debian's ffmpeg; the result is kept in the repository.
set -eu
out="${1:-$(dirname "$0")/demo.webm}"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "color=c=0x003366:s=320x180:r=15:d=4" \
  -vf "drawbox=x='mod(t*80,320)':y=150:w=40:h=12:color=0xff0000:t=fill,drawtext=fontfile=$font:text='Espaço Beleza':fontcolor=white:fontsize=26:x=(w-tw)/2:y=60+10*sin(t*3)" \
  -c:v libvpx -b:v 60k -auto-alt-ref 0 -an -metadata title="Espaço Beleza" "$out"
