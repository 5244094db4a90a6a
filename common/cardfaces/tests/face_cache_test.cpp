// Faces drawn once per settings change.

#include <gtest/gtest.h>

#include "cardfaces/face_cache.h"
#include "face_test_support.h"

namespace cardfaces {
namespace {

// The test relies on Refresh reporting true only when the settings differ from those last drawn.
// Repeating the same settings gives false, while changing a margin, a picture or the table colour
// each gives true.
TEST(FaceCache, RedrawsOnlyWhenTheSettingsChange) {
  FaceCache<SabrevinCardSettings> faces = MakeSabrevinFaces();
  EXPECT_EQ(faces.Count(), 50);
  // Before the first Refresh nothing has been drawn, so a face is null.
  EXPECT_TRUE(faces.Face(0).isNull());
  SabrevinCardSettings s;
  EXPECT_TRUE(faces.Refresh(s));
  EXPECT_FALSE(faces.Refresh(s));
  s.PictureMargin = 30;
  EXPECT_TRUE(faces.Refresh(s));
  s.Picture1 = facetest::PlainPicture(Qt::cyan);
  EXPECT_TRUE(faces.Refresh(s));
  EXPECT_FALSE(faces.Refresh(s));
  s.TableColor = platform::RGB(1, 2, 3);
  EXPECT_TRUE(faces.Refresh(s));
  // Indices outside 0 to 49 give a null face rather than failing.
  EXPECT_TRUE(faces.Face(50).isNull());
  EXPECT_TRUE(faces.Face(-1).isNull());

  // The kept face is the drawing of that card: 49 is value 9 of suit 5.
  const QImage drawn = facetest::Render(kCardWidth, kCardHeight, 15,
                                       [&](TwipsCanvas& c) { sabrevin::DrawCard(c, s, 9, 5); });
  // This is the card at screen resolution, 15 twips a pixel.
  EXPECT_EQ(faces.Face(49).size(), QSize(71, 96));
  // Converted to RGB32 because Render paints on an RGB32 image and the images are compared pixel
  // for pixel.
  EXPECT_EQ(faces.Face(49).toImage().convertToFormat(QImage::Format_RGB32), drawn);
}

TEST(FaceCache, TrellimarFacesByCardIndex) {
  FaceCache<TrellimarCardSettings> faces = MakeTrellimarFaces();
  EXPECT_EQ(faces.Count(), 52);
  TrellimarCardSettings s;
  s.PictureOn = 0;
  EXPECT_TRUE(faces.Refresh(s));
  s.ClubGlyph = 168;
  // Changing only the club glyph code still counts as a settings change.
  EXPECT_TRUE(faces.Refresh(s));
  // Index 13 x suit + rank - 1: 38 is the king of diamonds.
  const QImage drawn = facetest::Render(kCardWidth, kCardHeight, 15,
                                       [&](TwipsCanvas& c) { trellimar::DrawCard(c, s, 13, u'D'); });
  EXPECT_EQ(faces.Face(38).toImage().convertToFormat(QImage::Format_RGB32), drawn);
}

}  // namespace
}  // namespace cardfaces
