/*
 * Builds and reads the text payload of a PIX QR code, a flat run of two-digit ID, two-digit length
 * and value. A list keeps its values in a map by ID and writes them out through a temporary
 * element; reading walks the text chunk by chunk back into the map. The BR Code is itself such a
 * list and owns four nested ones, whose text is folded into IDs 26, 27, 62 and 80 only while
 * serialising, just before the CRC is computed over the result. Parsing goes the other way, outer
 * list first and then the nested ones. The dynamic variant adds its own defaults, id check and URL
 * check through virtual calls.
 */
#include "util/pix.h"

#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

constexpr uint8_t kIdMaximo = 99;
// The length field has two digits, so 99 is the longest value it can announce.
constexpr size_t kTamanhoMaximo = 99;

// GUI of the payment arrangement that the central bank assigns to PIX.
constexpr char16_t kGuiPix[] = u"br.gov.bcb.pix";
// GUI written into the lists of other arrangements (IDs 27 and 80); the boleto never fills them.
constexpr char16_t kGuiOutrosArranjos[] = u"br.com.tavro";

// Throws unconditionally, unlike TZuvoBRCode::RaiseError, so failures reported here are not
// silenced by IgnoreErrors.
[[noreturn]] void Falhar(std::u16string_view mensagem) { throw EZuvoPixException(ZuvoStr(mensagem)); }

void ChecarId(unsigned AId) {
  if (AId > kIdMaximo) Falhar(u"O ID máximo para EMV é 99");
}

// A two-digit field of the payload. Only plain digits count: a sign or blanks would make the
// payload unreadable for the payer's bank.
bool LerDoisDigitos(std::u16string_view texto, int& valor) {
  if (texto.size() != 2 || !CharIsNum(texto[0]) || !CharIsNum(texto[1])) return false;
  valor = (texto[0] - u'0') * 10 + (texto[1] - u'0');
  return true;
}

// A numeric field zero-filled to its width; a value that does not fit is refused rather than cut,
// since a cut number is another number.
std::u16string Digitos(int64_t valor, int largura, std::u16string_view campo) {
  const std::u16string texto = IntToStr(valor);
  // The width is a limit as well as a fill: with largura 3, 986 passes and 7 becomes "007", but
  // 1000 throws. Negative numbers are refused first, as a minus sign is not a digit of the field.
  if (valor < 0 || static_cast<int>(texto.size()) > largura)
    throw EZuvoPixException(ZuvoStr(Format(u"Valor %d inválido para o campo %s", {valor, campo})));
  return PadLeft(texto, largura, u'0');
}

// A missing or non-numeric item reads as 0, which AsString relies on to detect absent numeric
// fields.
int LerInteiro(const std::u16string& texto) { return StrToIntDef(texto, 0); }

}  // namespace

// ---- Helpers ----

std::u16string Crc16BRCode(std::u16string_view AString) {
  const uint16_t crc = StringCrcCCITT(NativeStringToAnsi(AString), 0xFFFF, 0x1021);
  static constexpr char16_t kHexa[] = u"0123456789ABCDEF";
  std::u16string r(4, u'0');
  // Takes the four nibbles from the highest down (shifts 12, 8, 4, 0), so leading zeros survive:
  // 0x0A3F gives "0A3F".
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = kHexa[(crc >> (12 - 4 * i)) & 0xF];
  return r;
}

std::u16string FormatarValorPIX(double AValor) {
  // The Brazilian format writes a decimal comma whatever the regional settings, and this mask has
  // no grouping, so the one comma found below is the decimal separator.
  std::u16string r = FormatFloatBr(AValor, u"0.00");
  const size_t virgula = r.find(u',');
  if (virgula != std::u16string::npos) r[virgula] = u'.';
  return r;
}

// The maximum comes before the minimum in the parameters. The length is tested before the
// characters, so an id that breaks both rules reports its length.
std::u16string ValidarTxId(std::u16string_view ATxId, int MaiorTamanho, int MenorTamanho) {
  const std::u16string id = Trim(ATxId);
  const auto tamanho = static_cast<int64_t>(id.size());
  if (tamanho < MenorTamanho) return ZuvoStr(Format(u"Chave TxId inferior a %d Caracteres", {int64_t{MenorTamanho}}));
  if (tamanho > MaiorTamanho) return ZuvoStr(Format(u"Chave TxId excede %d Caracteres", {int64_t{MaiorTamanho}}));
  for (char16_t c : id)
    if (!CharIsAlphaNum(c)) return ZuvoStr(u"Caracteres inválidos no TxId");
  return {};
}

// ---- TZuvoTLV ----

void TZuvoTLV::Clear() {
  fT = 0;
  fV.clear();
}

void TZuvoTLV::SetT(uint8_t AValue) {
  ChecarId(AValue);
  fT = AValue;
}

// Cuts silently, whereas TZuvoEMVList::SetValueID raises for the same excess. The limit also keeps
// L() within two digits.
void TZuvoTLV::SetV(std::u16string_view AValue) { fV = std::u16string(AValue.substr(0, kTamanhoMaximo)); }

std::u16string TZuvoTLV::AsString() const {
  return PadLeft(IntToStr(fT), 2, u'0') + PadLeft(IntToStr(L()), 2, u'0') + fV;
}

void TZuvoTLV::SetAsString(std::u16string_view AValue) {
  // Clearing before the checks means a rejected text leaves an empty element, not the previous
  // content.
  Clear();
  int id = 0, tamanho = 0;
  const std::u16string valor = Copy(AValue, 5, static_cast<int64_t>(AValue.size()));
  // The value is all that follows the fourth character and must match the announced length
  // exactly: "5802BR" is accepted, "5803BR" is not.
  if (!LerDoisDigitos(Copy(AValue, 1, 2), id) || !LerDoisDigitos(Copy(AValue, 3, 2), tamanho) ||
      static_cast<size_t>(tamanho) != valor.size())
    Falhar(u"String TLV inválida");
  fT = static_cast<uint8_t>(id);
  fV = valor;
}

// ---- TZuvoEMVList ----

std::u16string TZuvoEMVList::GetValueID(uint8_t AId) const {
  ChecarId(AId);
  const auto it = fItems.find(AId);
  return it == fItems.end() ? std::u16string() : it->second;
}

void TZuvoEMVList::SetValueID(uint8_t AId, std::u16string_view AValue) {
  ChecarId(AId);
  if (AValue.size() > kTamanhoMaximo) Falhar(u"O tamanho máximo para conteúdo EMV é 99");
  if (AValue.empty())
    fItems.erase(AId);
  else
    fItems[AId] = std::u16string(AValue);
}

std::u16string TZuvoEMVList::AsString() {
  std::u16string r;
  TZuvoTLV tlv;
  // The map iterates by ascending ID, which fixes the order of the payload. Trimming happens
  // before the element is built so that the length counts the trimmed text.
  for (const auto& [id, valor] : fItems) {
    const std::u16string v = Trim(valor);
    if (v.empty()) continue;
    tlv.SetT(id);
    tlv.SetV(v);
    r += tlv.AsString();
  }
  return r;
}

void TZuvoEMVList::ReadNextEMVChunk(std::u16string_view AText, size_t& APos) {
  int id = 0, tamanho = 0;
  if (!LerDoisDigitos(Copy(AText, static_cast<int64_t>(APos), 2), id)) Falhar(u"String EMV inválida");
  // An announced length of zero is refused too; empty items have no representation in the list.
  if (!LerDoisDigitos(Copy(AText, static_cast<int64_t>(APos) + 2, 2), tamanho) || tamanho <= 0)
    Falhar(u"String EMV inválida");
  const std::u16string valor = Copy(AText, static_cast<int64_t>(APos) + 4, tamanho);
  // Skips the four header characters and the value: for "5802BR" at position 1, the next element
  // starts at 7.
  APos += 4 + static_cast<size_t>(tamanho);
  SetValueID(static_cast<uint8_t>(id), valor);
}

void TZuvoEMVList::SetAsString(std::u16string_view AValue) {
  // Virtual call: on a BR Code it also clears the nested lists and restores the defaults, which
  // the elements read next then overwrite. A repeated ID keeps its last value.
  Clear();
  const std::u16string texto = Trim(AValue);
  size_t p = 1;
  while (p < texto.size()) ReadNextEMVChunk(texto, p);
}

// ---- TZuvoBRCode ----

TZuvoBRCode::TZuvoBRCode() { TZuvoBRCode::Clear(); }

void TZuvoBRCode::Clear() {
  TZuvoEMVList::Clear();
  fAdditionalDataField.Clear();
  fMerchantAccountInformation.Clear();
  fMerchantAccountOtherInformation.Clear();
  fUnreservedTemplates.Clear();
  // Must follow the clearing, since the defaults write into this list and into the additional data
  // field. fIgnoreErrors is left as it was.
  AddDefaultValues();
}

void TZuvoBRCode::Assign(const TZuvoBRCode& Source) {
  TZuvoEMVList::operator=(Source);
  fIgnoreErrors = Source.fIgnoreErrors;
  fAdditionalDataField = Source.fAdditionalDataField;
  fMerchantAccountInformation = Source.fMerchantAccountInformation;
  fMerchantAccountOtherInformation = Source.fMerchantAccountOtherInformation;
  fUnreservedTemplates = Source.fUnreservedTemplates;
}

void TZuvoBRCode::AddDefaultValues() {
  SetPayloadFormatIndicator(1);
  SetMerchantCategoryCode(0);
  SetTransactionCurrency(986);
  SetCountryCode(u"BR");
  SetTxId(u"***");
}

void TZuvoBRCode::ValidateTxID(const std::u16string&) {}

void TZuvoBRCode::RaiseError(const std::u16string& e) {
  // With IgnoreErrors set this returns, so callers must be able to carry on after it.
  if (!fIgnoreErrors) throw EZuvoPixException(ZuvoStr(e));
}

uint8_t TZuvoBRCode::PayloadFormatIndicator() const { return static_cast<uint8_t>(LerInteiro(GetValueID(0))); }
void TZuvoBRCode::SetPayloadFormatIndicator(uint8_t AValue) {
  SetValueID(0, Digitos(AValue, 2, u"PayloadFormatIndicator"));
}

uint8_t TZuvoBRCode::PointOfInformationMethod() const { return static_cast<uint8_t>(LerInteiro(GetValueID(1))); }
void TZuvoBRCode::SetPointOfInformationMethod(uint8_t AValue) {
  SetValueID(1, Digitos(AValue, 2, u"PointOfInformationMethod"));
}

void TZuvoBRCode::SetMerchantAccountInformationCards(std::u16string_view AValue) {
  SetValueID(14, Copy(AValue, 1, 14));
}

int TZuvoBRCode::MerchantCategoryCode() const { return LerInteiro(GetValueID(52)); }
void TZuvoBRCode::SetMerchantCategoryCode(int AValue) {
  // Zero is let through as the "0000" default; 1 to 99 and negative numbers are refused.
  if ((AValue != 0 && AValue < 100) || AValue > 9999) Falhar(u"MCC fora da Faixa, 0100-9999");
  SetValueID(52, PadLeft(IntToStr(AValue), 4, u'0'));
}

int TZuvoBRCode::TransactionCurrency() const { return LerInteiro(GetValueID(53)); }
void TZuvoBRCode::SetTransactionCurrency(int AValue) {
  SetValueID(53, Digitos(AValue, 3, u"TransactionCurrency"));
}

Currency TZuvoBRCode::TransactionAmount() const {
  return Currency::FromDouble(StringToFloatDef(GetValueID(54), 0));
}
void TZuvoBRCode::SetTransactionAmount(Currency AValue) {
  // An empty value erases item 54, leaving a payload without an amount.
  if (AValue <= Currency()) {
    SetValueID(54, u"");
    return;
  }
  // From the amount's exact digits, never through double.
  std::u16string texto = FormatFloatBr(AValue, u"0.00");
  const size_t virgula = texto.find(u',');
  if (virgula != std::u16string::npos) texto[virgula] = u'.';
  SetValueID(54, texto);
}

void TZuvoBRCode::SetCountryCode(std::u16string_view AValue) { SetValueID(58, UpperCase(PadRight(AValue, 2))); }

void TZuvoBRCode::SetMerchantName(std::u16string_view AValue) {
  SetValueID(59, TiraAcentos(Copy(Trim(AValue), 1, 25)));
}

void TZuvoBRCode::SetMerchantCity(std::u16string_view AValue) {
  SetValueID(60, TiraAcentos(Copy(Trim(AValue), 1, 15)));
}

void TZuvoBRCode::SetPostalCode(std::u16string_view AValue) { SetValueID(61, OnlyNumber(AValue)); }

void TZuvoBRCode::SetTxId(std::u16string_view AValue) {
  const std::u16string id = Trim(AValue);
  // "***" stands for no id and skips ValidateTxID; otherwise the defaults would fail the length
  // rule of the dynamic code.
  if (id.empty() || id == u"***") {
    fAdditionalDataField.SetValueID(5, u"***");
    return;
  }
  // If errors are ignored, an id that fails validation is still stored.
  ValidateTxID(id);
  fAdditionalDataField.SetValueID(5, id);
}

void TZuvoBRCode::SetCRC16(std::u16string_view AValue) { SetValueID(63, PadLeft(AValue, 4, u'0')); }

void TZuvoBRCode::SetAdditionalInfo(std::u16string_view AValue) {
  fMerchantAccountInformation.SetValueID(2, Trim(AValue));
}

void TZuvoBRCode::SetURL(std::u16string_view AValue) {
  std::u16string url = Trim(AValue);
  // The payload carries the location without its scheme.
  if (LowerCase(Copy(url, 1, 8)) == u"https://") url.erase(0, 8);
  fMerchantAccountInformation.SetValueID(25, url);
}

void TZuvoBRCode::SerializarLista(uint8_t AId, TZuvoEMVList& ALista, const std::u16string& AGui) {
  // Tested before the GUI is added, because the GUI alone would make the list non-empty and emit a
  // template with no data.
  if (ALista.Empty()) {
    SetValueID(AId, u"");
    return;
  }
  if (!AGui.empty()) ALista.SetValueID(0, AGui);
  // The nested text is subject to the 99-character limit of SetValueID, headers and GUI included.
  // The PIX GUI element takes 18 of them, so a URL on its own can have 77.
  SetValueID(AId, ALista.AsString());
}

std::u16string TZuvoBRCode::ComputeCRC() {
  // The old CRC is removed so that it does not enter the new one. Appending it by hand also keeps
  // it last, as ID 80 would sort after 63 in the map.
  SetValueID(63, u"");
  // The checksum covers its own ID and length, "6304", but not its value. The qualified call
  // avoids the overridden AsString, which would come back here.
  const std::u16string s = TZuvoEMVList::AsString() + u"6304";
  const std::u16string crc = Crc16BRCode(s);
  SetCRC16(crc);
  return s + crc;
}

std::u16string TZuvoBRCode::AsString() {
  const auto obrigatorio = [this](bool faltando, std::u16string_view campo) {
    if (faltando) RaiseError(Format(u"Campo obrigatório, não informado: %s", {campo}));
  };
  obrigatorio(PayloadFormatIndicator() == 0, u"PayloadFormatIndicator");
  // Tested by presence, not by number, since category 0 is a valid "0000".
  obrigatorio(GetValueID(52).empty(), u"MerchantCategoryCode");
  obrigatorio(TransactionCurrency() == 0, u"TransactionCurrency");
  // Blank counts as missing: a blank item is left out of the payload.
  obrigatorio(Trim(CountryCode()).empty(), u"CountryCode");
  obrigatorio(Trim(MerchantName()).empty(), u"MerchantName");
  obrigatorio(Trim(MerchantCity()).empty(), u"MerchantCity");

  // Nested lists replace whatever the items under these IDs held, so edits made to the lists after
  // parsing reach the payload. This has to precede ComputeCRC.
  SerializarLista(26, fMerchantAccountInformation, kGuiPix);
  SerializarLista(27, fMerchantAccountOtherInformation, kGuiOutrosArranjos);
  SerializarLista(62, fAdditionalDataField, {});
  SerializarLista(80, fUnreservedTemplates, kGuiOutrosArranjos);
  return ComputeCRC();
}

void TZuvoBRCode::SetAsString(std::u16string_view AValue) {
  TZuvoEMVList::SetAsString(AValue);
  // Each nested list is cleared even when its item is absent, so a payload without ID 62 also
  // loses the default "***" id.
  fMerchantAccountInformation.SetAsString(GetValueID(26));
  fMerchantAccountOtherInformation.SetAsString(GetValueID(27));
  fAdditionalDataField.SetAsString(GetValueID(62));
  fUnreservedTemplates.SetAsString(GetValueID(80));
}

// ---- TZuvoPIXQRCodeDinamico ----

TZuvoPIXQRCodeDinamico::TZuvoPIXQRCodeDinamico() {
  // The base constructor cleared with the base defaults only.
  Clear();
}

void TZuvoPIXQRCodeDinamico::AddDefaultValues() {
  // The base defaults go first and this adds method 12. Clear reaches this override only once the
  // base constructor has finished.
  TZuvoBRCode::AddDefaultValues();
  SetPointOfInformationMethod(12);
}

void TZuvoPIXQRCodeDinamico::ValidateTxID(const std::u16string& aTxID) {
  const std::u16string erro = ValidarTxId(aTxID, 35, 26);
  if (!erro.empty()) RaiseError(erro);
}

std::u16string TZuvoPIXQRCodeDinamico::AsString() {
  if (Trim(GetURL()).empty()) RaiseError(Format(u"Campo obrigatório, não informado: %s", {u"URL"}));
  return TZuvoBRCode::AsString();
}

}  // namespace tavro
