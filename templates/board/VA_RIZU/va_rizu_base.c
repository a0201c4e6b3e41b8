/*
 * va_rizu_base.c - VA_RIZU frame buffer, drawing and text
 *
 * Plain C over the frame buffer: no register of the chip is touched here, so the same file
 * draws on a PC. The display itself is reached only through va_rizu_hw.h.
 */

#include <avr/pgmspace.h>
#include <string.h>

#include "va_rizu_base.h"
#include "va_rizu_hw.h"

uint8_t rz_buffer[ RZ_WIDTH * RZ_PAGES ];

// Bit n set means page n must be resent; rz_cls sets all eight, and each drawing call sets the
// pages it touched.
static uint8_t dirty_pages;				// bit n: page n changed since the last rz_display()
static const uint8_t * font = rz_font_6x8;

// plain Latin letters for the Polish ones, in the order of rz_extra_codes
static const char plain_letters[ RZ_EXTRA_COUNT ] PROGMEM = "ACELNOSZZacelnoszz";

// Font layout in program memory: byte 0 glyph width, 1 height, 2 first code, 3 last code, 4 count
// of extra letters; glyphs follow from byte 5, width bytes each, one byte a column.
#define FONT_WIDTH( f )		pgm_read_byte( &( f )[ 0 ] )
#define FONT_HEIGHT( f )	pgm_read_byte( &( f )[ 1 ] )
#define FONT_FIRST( f )		pgm_read_byte( &( f )[ 2 ] )
#define FONT_LAST( f )		pgm_read_byte( &( f )[ 3 ] )
#define FONT_EXTRAS( f )	pgm_read_byte( &( f )[ 4 ] )
#define FONT_GLYPHS			5

// Any colour other than RZ_WHITE or RZ_BLACK flips the masked bits, which is how RZ_INVERSE works.
static void apply( uint8_t * p, uint8_t mask, uint8_t color ) {
	if( color == RZ_WHITE ) *p |= mask;
	else if( color == RZ_BLACK ) *p &= (uint8_t)~mask;
	else *p ^= mask;
}

// Puts the lit bits of one 8-pixel column slice at (x, y): bits shifted into the page of y
// and the one below it.
static void put_column( int x, int y, uint8_t bits, uint8_t color ) {
	// A slice covers rows y..y+7, so a y from -7 to -1 still shows its lower part.
	if( x < 0 || x >= RZ_WIDTH || !bits || y <= -8 || y >= RZ_HEIGHT ) return;
	// Example: y = -3 shifts the slice down by 3, so its bits 3..7 land on rows 0..4.
	if( y < 0 ) {
		bits >>= -y;
		y = 0;
	}
	// Example: y = 13 gives page 1, shift 5; low puts bits 0..2 on rows 13..15, high puts bits
	// 3..7 on rows 16..20 of page 2.
	uint8_t page = (uint8_t)y >> 3;
	uint8_t shift = (uint8_t)y & 7;
	uint8_t * p = &rz_buffer[ page * RZ_WIDTH + x ];
	uint8_t low = (uint8_t)( bits << shift );
	if( low ) {
		apply( p, low, color );
		dirty_pages |= (uint8_t)( 1 << page );
	}
	// With shift 0 the slice fits one page, and nothing spills below the last page.
	if( shift && page + 1 < RZ_PAGES ) {
		uint8_t high = bits >> ( 8 - shift );
		if( high ) {
			apply( p + RZ_WIDTH, high, color );
			dirty_pages |= (uint8_t)( 1 << ( page + 1 ) );
		}
	}
}

// The buffer is cleared and sent before the display-on command, so the panel lights up blank.
void rz_init( void ) {
	static const uint8_t display_on = 0xAF;
	rz_hw_init();
	rz_cls();
	rz_display();
	rz_hw_command( &display_on, 1 );
}

void rz_cls( void ) {
	memset( rz_buffer, 0, sizeof( rz_buffer ) );
	dirty_pages = 0xFF;
}

// Pages from the lowest to the highest dirty bit go in one transfer, clean ones between included:
// 0b00100100 sends pages 2 to 5.
void rz_display( void ) {
	if( !dirty_pages ) return;
	uint8_t first = 0, last = RZ_PAGES - 1;
	while( !( dirty_pages & ( 1 << first ) ) ) first++;
	while( !( dirty_pages & ( 1 << last ) ) ) last--;
	dirty_pages = 0;
	rz_hw_send_pages( rz_buffer, first, last );
}

void rz_set_contrast( uint8_t contrast ) {
	uint8_t command[ 2 ] = { 0x81, contrast };
	rz_hw_command( command, 2 );
}

void rz_set_inverted( uint8_t inverted ) {
	uint8_t command = inverted ? 0xA7 : 0xA6;
	rz_hw_command( &command, 1 );
}

void rz_set_font( const uint8_t * new_font ) {
	font = new_font;
}

const uint8_t * rz_get_font( void ) {
	return font;
}

uint8_t rz_char_width( void ) {
	return FONT_WIDTH( font ) + 1;
}

void rz_put_pixel( int x, int y, uint8_t color ) {
	if( y >= 0 ) put_column( x, y, 1, color );
}

uint8_t rz_get_pixel( int x, int y ) {
	if( x < 0 || x >= RZ_WIDTH || y < 0 || y >= RZ_HEIGHT ) return 0;
	return ( rz_buffer[ ( y >> 3 ) * RZ_WIDTH + x ] >> ( y & 7 ) ) & 1;
}

void rz_fill_rect( int x, int y, int w, int h, uint8_t color ) {
	// Clipping can leave w or h at zero or below, which the check after it turns away.
	if( x < 0 ) { w += x; x = 0; }
	if( y < 0 ) { h += y; y = 0; }
	if( x + w > RZ_WIDTH ) w = RZ_WIDTH - x;
	if( y + h > RZ_HEIGHT ) h = RZ_HEIGHT - y;
	if( w <= 0 || h <= 0 ) return;
	uint8_t top = (uint8_t)y, bottom = (uint8_t)( y + h - 1 );
	// Example: y = 5, h = 6 gives page 0 mask 0xFF << 5 = 0xE0 (rows 5..7) and page 1 mask 0xFF >>
	// 5 = 0x07 (rows 8..10).
	for( uint8_t page = top >> 3; page <= ( bottom >> 3 ); page++ ) {
		uint8_t first_row = page * 8;
		uint8_t mask = 0xFF;
		if( top > first_row ) mask &= (uint8_t)( 0xFF << ( top - first_row ) );
		if( bottom < first_row + 7 ) mask &= (uint8_t)( 0xFF >> ( first_row + 7 - bottom ) );
		uint8_t * p = &rz_buffer[ page * RZ_WIDTH + x ];
		for( uint8_t i = 0; i < (uint8_t)w; i++ ) apply( p++, mask, color );
		dirty_pages |= (uint8_t)( 1 << page );
	}
}

void rz_draw_hline( int x, int y, int w, uint8_t color ) {
	rz_fill_rect( x, y, w, 1, color );
}

void rz_draw_vline( int x, int y, int h, uint8_t color ) {
	rz_fill_rect( x, y, 1, h, color );
}

// The vertical sides skip the corner rows, so no pixel is drawn twice and RZ_INVERSE does not flip
// corners back.
void rz_draw_rect( int x, int y, int w, int h, uint8_t color ) {
	if( w <= 0 || h <= 0 ) return;
	rz_draw_hline( x, y, w, color );
	if( h > 1 ) rz_draw_hline( x, y + h - 1, w, color );
	if( h > 2 ) {
		rz_draw_vline( x, y + 1, h - 2, color );
		if( w > 1 ) rz_draw_vline( x + w - 1, y + 1, h - 2, color );
	}
}

// Bresenham's line: dy is kept negative, and each step moves x, y or both until the end point is
// drawn.
void rz_draw_line( int x0, int y0, int x1, int y1, uint8_t color ) {
	int dx = x1 > x0 ? x1 - x0 : x0 - x1;
	int dy = y1 > y0 ? y0 - y1 : y1 - y0;
	int sx = x0 < x1 ? 1 : -1;
	int sy = y0 < y1 ? 1 : -1;
	int err = dx + dy;
	for( ;; ) {
		rz_put_pixel( x0, y0, color );
		if( x0 == x1 && y0 == y1 ) break;
		int e2 = 2 * err;
		if( e2 >= dy ) { err += dy; x0 += sx; }
		if( e2 <= dx ) { err += dx; y0 += sy; }
	}
}

void rz_draw_bitmap_P( int x, int y, const uint8_t * bitmap, uint8_t w, uint8_t h, uint8_t color ) {
	for( uint8_t band = 0; band * 8 < h; band++ ) {
		uint8_t rows = h - band * 8;
		// The last band of a height that is not a multiple of 8 keeps only its real rows: h = 12
		// masks band 1 with 0x0F.
		uint8_t mask = rows >= 8 ? 0xFF : (uint8_t)( ( 1 << rows ) - 1 );
		for( uint8_t i = 0; i < w; i++ ) {
			put_column( x + i, y + band * 8, pgm_read_byte( bitmap++ ) & mask, color );
		}
	}
}

// The glyph of c in the current font, or null for a code the font cannot show even after
// falling back to the plain Latin letter and to upper case.
static const uint8_t * glyph_of( uint8_t c ) {
	uint8_t first = FONT_FIRST( font ), last = FONT_LAST( font );
	uint8_t width = FONT_WIDTH( font );
	if( c > 0x7F ) {
		for( uint8_t k = 0; k < RZ_EXTRA_COUNT; k++ ) {
			if( pgm_read_byte( &rz_extra_codes[ k ] ) != c ) continue;
			// Extra letters are stored after the ASCII glyphs; a font with fewer extras than k
			// draws the plain Latin letter instead.
			if( k < FONT_EXTRAS( font ) ) return font + FONT_GLYPHS + ( last - first + 1 + k ) * width;
			c = pgm_read_byte( &plain_letters[ k ] );
			break;
		}
	}
	// Lower case becomes upper case only when the font ends below it, so a capitals-only font
	// still shows it.
	if( c > last && c >= 'a' && c <= 'z' ) c -= 'a' - 'A';
	if( c < first || c > last ) return 0;
	return font + FONT_GLYPHS + ( c - first ) * width;
}

int rz_putc( int x, int y, char c, uint8_t color ) {
	uint8_t width = FONT_WIDTH( font );
	const uint8_t * glyph = glyph_of( (uint8_t)c );
	if( !glyph ) glyph = glyph_of( '?' );
	for( uint8_t i = 0; i < width; i++ ) put_column( x + i, y, pgm_read_byte( glyph + i ), color );
	// One blank column separates characters.
	return x + width + 1;
}

static uint8_t text_length( const char * text, uint8_t in_flash ) {
	return in_flash ? strlen_P( text ) : strlen( text );
}

static void put_text( int x, int y, const char * text, uint8_t in_flash, uint8_t align, uint8_t color ) {
	// Example: three characters at an advance of 6 give a span of 18, so RZ_CENTER at x = 64
	// starts at 55.
	int span = text_length( text, in_flash ) * rz_char_width();	// with the last gap
	if( align == RZ_CENTER ) x -= span / 2;
	else if( align == RZ_RIGHT ) x -= span - 1;
	for( ;; ) {
		char c = in_flash ? pgm_read_byte( text ) : *text;
		// Drawing stops at the right edge; characters left of 0 are still drawn and clipped column
		// by column.
		if( !c || x >= RZ_WIDTH ) break;
		x = rz_putc( x, y, c, color );
		text++;
	}
}

int rz_text_width( const char * text ) {
	uint8_t n = text_length( text, 0 );
	// The gap after the last character is not counted; an empty text is 0 wide.
	return n ? n * rz_char_width() - 1 : 0;
}

int rz_text_width_P( const char * text ) {
	uint8_t n = text_length( text, 1 );
	return n ? n * rz_char_width() - 1 : 0;
}

void rz_puts( int x, int y, const char * text, uint8_t align, uint8_t color ) {
	put_text( x, y, text, 0, align, color );
}

void rz_puts_P( int x, int y, const char * text, uint8_t align, uint8_t color ) {
	put_text( x, y, text, 1, align, color );
}
