#!/usr/bin/env bash
# Draws the flag pictures of Ondravel and the UNO card picture into ../data with ImageMagick (run
# once; the pictures are committed). Simple stripes and crosses, 60 by 40 pixels.
set -euo pipefail
cd "$(dirname "$0")/../data"
W=60
H=40

vertical() {  # name colour1 colour2 colour3
  convert -size ${W}x${H} xc:"$2" -fill "$3" -draw "rectangle 20,0 39,39" -fill "$4" -draw "rectangle 40,0 59,39" "$1.gif"
}
horizontal() {  # name colour1 colour2 colour3
  convert -size ${W}x${H} xc:"$2" -fill "$3" -draw "rectangle 0,13 59,26" -fill "$4" -draw "rectangle 0,27 59,39" "$1.gif"
}
nordic() {  # name ground cross [inner cross]
  local args=(-fill "$3" -draw "rectangle 16,0 25,39" -draw "rectangle 0,15 59,24")
  [ $# -ge 4 ] && args+=(-fill "$4" -draw "rectangle 19,0 22,39" -draw "rectangle 0,18 59,21")
  convert -size ${W}x${H} xc:"$2" "${args[@]}" "$1.gif"
}

vertical france '#0055a4' white '#ef4135'
vertical italy '#009246' white '#ce2b37'
vertical ireland '#169b62' white '#ff883e'
vertical belgium black '#fdda24' '#ef3340'
horizontal germany black '#dd0000' '#ffce00'
horizontal netherlands '#ae1c28' white '#21468b'
horizontal austria '#c8102e' white '#c8102e'
horizontal hungary '#ce2939' white '#477050'
nordic sweden '#006aa7' '#fecc00'
nordic denmark '#c8102e' white
nordic finland white '#003580'
nordic norway '#ba0c2f' white '#00205b'
convert -size ${W}x${H} xc:'#da291c' -fill white -draw "rectangle 26,8 33,31" -draw "rectangle 18,16 41,23" switzerland.gif
convert -size ${W}x${H} xc:white -fill '#dc143c' -draw "rectangle 0,20 59,39" poland.gif
convert -size ${W}x${H} xc:white -fill '#bc002d' -draw "circle 30,20 30,8" japan.gif

# The UNO card: a black ground with a coloured wheel, saved as a GIF under its own extension.
convert -size ${W}x${H} xc:black \
  -fill '#d72600' -draw "rectangle 6,6 29,19" -fill '#0956bf' -draw "rectangle 30,6 53,19" \
  -fill '#379711' -draw "rectangle 6,20 29,33" -fill '#ecd407' -draw "rectangle 30,20 53,33" \
  -fill white -draw "ellipse 30,20 14,8 0,360" -fill black -font DejaVu-Sans-Bold -pointsize 11 \
  -gravity center -annotate +0+0 'UNO' gif:uno.gix
