#pragma once
// PIX BR Code: the EMV merchant-presented QR payload of the Brazilian central bank. Elements are
// two-digit ID, two-digit length and value; a list keys them by ID and nests lists under some IDs;
// the BR Code adds its fields, defaults, required-field checks and the closing CRC-16 element.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "util/types.h"

namespace tavro {

class EZuvoPixException : public EZuvoException {
 public:
  using EZuvoException::EZuvoException;
};

// ---- Helpers ----

// CRC-16/CCITT-FALSE of the text in the ANSI code page, as 4 upper-case hexadecimal digits.
std::u16string Crc16BRCode(std::u16string_view AString);
// Two decimals and a decimal point, no thousands separator: 1234.5 gives "1234.50".
std::u16string FormatarValorPIX(double AValor);
// Empty when the trimmed id has MenorTamanho to MaiorTamanho ASCII letters and digits; otherwise
// the reason.
std::u16string ValidarTxId(std::u16string_view ATxId, int MaiorTamanho, int MenorTamanho);

// ---- One element ----

class TZuvoTLV {
 public:
  TZuvoTLV() = default;
  void Clear();
  void Assign(const TZuvoTLV& Source) { *this = Source; }

  uint8_t T() const { return fT; }
  // IDs above 99 cannot be written in two digits and are refused.
  void SetT(uint8_t AValue);
  const std::u16string& V() const { return fV; }
  // Keeps at most the first 99 characters.
  void SetV(std::u16string_view AValue);
  uint8_t L() const { return static_cast<uint8_t>(fV.size()); }

  std::u16string AsString() const;
  // A text whose length field does not match its value, or whose ID or length is not two digits,
  // clears the element and raises "String TLV inválida".
  void SetAsString(std::u16string_view AValue);

 private:
  uint8_t fT = 0;
  std::u16string fV;
};

// ---- One level of elements ----

class TZuvoEMVList {
 public:
  TZuvoEMVList() = default;
  virtual ~TZuvoEMVList() = default;
  TZuvoEMVList(const TZuvoEMVList&) = default;
  TZuvoEMVList& operator=(const TZuvoEMVList&) = default;

  // Empty when the item is missing. IDs of 100 or more raise.
  std::u16string GetValueID(uint8_t AId) const;
  // An empty value removes the item; 100 or more characters raise.
  void SetValueID(uint8_t AId, std::u16string_view AValue);
  std::u16string ID(uint8_t AId) const { return GetValueID(AId); }
  void SetID(uint8_t AId, std::u16string_view AValue) { SetValueID(AId, AValue); }

  int Count() const { return static_cast<int>(fItems.size()); }
  bool Empty() const { return fItems.empty(); }
  virtual void Clear() { fItems.clear(); }

  // The items in ID order, each value trimmed; items blank after trimming are left out.
  virtual std::u16string AsString();
  // Clears (the list's own clearing), then reads the elements of the text into the list.
  virtual void SetAsString(std::u16string_view AValue);

 protected:
  // Reads the element at APos (1-based), stores it and moves APos past it.
  void ReadNextEMVChunk(std::u16string_view AText, size_t& APos);

 private:
  std::map<uint8_t, std::u16string> fItems;
};

// ---- BR Code ----

class TZuvoBRCode : public TZuvoEMVList {
 public:
  TZuvoBRCode();
  TZuvoBRCode(const TZuvoBRCode&) = delete;
  TZuvoBRCode& operator=(const TZuvoBRCode&) = delete;

  void Clear() override;
  void Assign(const TZuvoBRCode& Source);
  virtual void AddDefaultValues();
  virtual void ValidateTxID(const std::u16string& aTxID);
  // Fails with EZuvoPixException unless IgnoreErrors.
  void RaiseError(const std::u16string& e);
  // The payload with its CRC element, which always comes last.
  std::u16string ComputeCRC();

  // Checks the required fields, serialises the nested lists under their IDs and closes with the CRC.
  std::u16string AsString() override;
  // Reads a payload; the CRC is not verified.
  void SetAsString(std::u16string_view AValue) override;

  bool IgnoreErrors() const { return fIgnoreErrors; }
  void SetIgnoreErrors(bool AValue) { fIgnoreErrors = AValue; }

  uint8_t PayloadFormatIndicator() const;
  void SetPayloadFormatIndicator(uint8_t AValue);
  uint8_t PointOfInformationMethod() const;
  void SetPointOfInformationMethod(uint8_t AValue);
  std::u16string MerchantAccountInformationCards() const { return GetValueID(14); }
  void SetMerchantAccountInformationCards(std::u16string_view AValue);
  int MerchantCategoryCode() const;
  // 0 or 100 to 9999; any other value raises even with IgnoreErrors.
  void SetMerchantCategoryCode(int AValue);
  int TransactionCurrency() const;
  void SetTransactionCurrency(int AValue);
  Currency TransactionAmount() const;
  // Zero or less removes the amount.
  void SetTransactionAmount(Currency AValue);
  std::u16string CountryCode() const { return GetValueID(58); }
  void SetCountryCode(std::u16string_view AValue);
  std::u16string MerchantName() const { return GetValueID(59); }
  void SetMerchantName(std::u16string_view AValue);
  std::u16string MerchantCity() const { return GetValueID(60); }
  void SetMerchantCity(std::u16string_view AValue);
  std::u16string PostalCode() const { return GetValueID(61); }
  void SetPostalCode(std::u16string_view AValue);
  std::u16string TxId() const { return fAdditionalDataField.GetValueID(5); }
  void SetTxId(std::u16string_view AValue);
  std::u16string CRC16() const { return GetValueID(63); }
  void SetCRC16(std::u16string_view AValue);

  std::u16string GetAdditionalInfo() const { return fMerchantAccountInformation.GetValueID(2); }
  void SetAdditionalInfo(std::u16string_view AValue);
  std::u16string GetURL() const { return fMerchantAccountInformation.GetValueID(25); }
  void SetURL(std::u16string_view AValue);

  TZuvoEMVList& AdditionalDataField() { return fAdditionalDataField; }
  TZuvoEMVList& MerchantAccountInformation() { return fMerchantAccountInformation; }
  TZuvoEMVList& MerchantAccountOtherInformation() { return fMerchantAccountOtherInformation; }
  TZuvoEMVList& UnreservedTemplates() { return fUnreservedTemplates; }

 private:
  void SerializarLista(uint8_t AId, TZuvoEMVList& ALista, const std::u16string& AGui);

  bool fIgnoreErrors = false;
  TZuvoEMVList fAdditionalDataField;
  TZuvoEMVList fMerchantAccountInformation;
  TZuvoEMVList fMerchantAccountOtherInformation;
  TZuvoEMVList fUnreservedTemplates;
};

// A BR Code that points to the URL of a dynamic charge.
class TZuvoPIXQRCodeDinamico : public TZuvoBRCode {
 public:
  TZuvoPIXQRCodeDinamico();

  void AddDefaultValues() override;
  // 26 to 35 ASCII letters and digits.
  void ValidateTxID(const std::u16string& aTxID) override;
  // The URL is required as well.
  std::u16string AsString() override;
  using TZuvoBRCode::SetAsString;

  std::u16string URL() const { return GetURL(); }
};

}  // namespace tavro
