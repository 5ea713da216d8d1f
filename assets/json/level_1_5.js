[
  {"time": 5, "timeInterval": 1.5, "monsterId": 8, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 4, "path": ["1_5_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 5, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 4, "path": ["1_5_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 29, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 1, "path": ["1_5_1", "1_5_2", "1_5_3"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 2, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 5, "path": ["1_5_a", "1_5_b", "1_5_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 1, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 5, "path": ["1_5_1", "1_5_2", "1_5_3"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 8, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 6, "path": ["1_5_1", "1_5_2", "1_5_3"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 30, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 1, "path": ["1_5_1", "1_5_2", "1_5_3"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 12, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 6, "path": ["1_5_a", "1_5_b", "1_5_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 11, "monsterType": 1, "monsterLevel": 5, "monsterGrade": 1, "count": 7, "path": ["1_5_1", "1_5_2", "1_5_3"]}
]
